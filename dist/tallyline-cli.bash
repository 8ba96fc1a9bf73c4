# bash completion for tallyline-cli: its commands, each command's options, and the names
# --mode, --find-mode, --replace-mode and --numbering take; files after the line commands.

_tallyline_cli() {
    local cur prev words cword
    _init_completion || return

    local commands="generate estimate insert replace update"
    local ends="norepeat repeat inversion"
    local counter="--from --to --step --mode --zeros --repeat"
    local placement="--position --after --skip --add-text --add --tag"

    local command="" word
    for word in "${words[@]:1:cword-1}"; do
        case $word in
            generate | estimate | insert | replace | update)
                command=$word
                break
                ;;
        esac
    done

    case $prev in
        --mode | --find-mode | --replace-mode)
            COMPREPLY=($(compgen -W "$ends" -- "$cur"))
            return
            ;;
        --numbering)
            COMPREPLY=($(compgen -W "once column row" -- "$cur"))
            return
            ;;
        --count | --start-tag | --end-tag | --position | --after | --skip | --add-text | --tag | \
            --search | --from | --to | --step | --zeros | --repeat | --find-* | --replace-*)
            return
            ;;
    esac

    local options
    case $command in
        "")
            COMPREPLY=($(compgen -W "$commands --version --help" -- "$cur"))
            return
            ;;
        generate) options="--count --start-tag --end-tag" ;;
        estimate) options="--start-tag" ;;
        insert) options="$placement $counter --reset --in-place --split-hard-links" ;;
        replace) options="--search $placement $counter --numbering --in-place --split-hard-links" ;;
        update)
            options="$placement --delete --numbering --in-place --split-hard-links"
            options+=" ${counter//--/--find-} ${counter//--/--replace-}"
            ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$options --help" -- "$cur"))
        return
    fi
    case $command in
        insert | replace | update) _filedir ;;
    esac
} &&
    complete -F _tallyline_cli tallyline-cli
