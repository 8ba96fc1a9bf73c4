/*
 * Lets a key or a Shift+click change one ordinary selection without Scintilla's copy of it into
 * the primary selection. It then offers a LazySelectionData there, which reads the editor's bytes
 * only when a paste asks for them. selectByKeyLazily maps the bound extending command to its plain
 * movement, collapses the selection at the caret, moves, and sets the old anchor back through
 * selectFrom. extendByClickLazily does the same around a press without modifiers. Both first
 * require isPlainSelection and return false otherwise, leaving the event to Scintilla.
 */
#include "primary_selection.h"

#include "editor_view.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>

#include <unordered_map>

namespace tally::app {

namespace {

// The only format offered; formats() and retrieveData() both test against it.
const QString kPlainText = QStringLiteral("text/plain");

// The editor's selection at the moment it is asked for.
class LazySelectionData : public QMimeData {
public:
    explicit LazySelectionData(EditorView *editor) : m_editor(editor) {}

    // Empty once the editor is gone or nothing is selected, so a paste then finds nothing to take.
    QStringList formats() const override {
        return hasSelection() ? QStringList{kPlainText} : QStringList{};
    }

protected:
    // Reads the selection at the moment of the paste, so it gives what is selected then, not what
    // was selected at the offer. A QString request gets the UTF-8 bytes decoded; any other type
    // gets the raw bytes.
    QVariant retrieveData(const QString &mimeType, QMetaType type) const override {
        if (mimeType != kPlainText || !hasSelection())
            return {};
        const std::string bytes = m_editor->selectedBytes();
        if (type.id() == QMetaType::QString)
            return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
        return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
    }

private:
    bool hasSelection() const {
        return m_editor && m_editor->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEMPTY) == 0;
    }

    // Becomes null when the editor is destroyed, which hasSelection checks before any use.
    QPointer<EditorView> m_editor;
};

// The movement an extending command makes, without its selection.
int movementOf(int command) {
    // Each shift-extending command paired with the same movement without the selection. A command
    // not listed here, a rectangular extend for one, is left to Scintilla.
    static const std::unordered_map<int, int> movements = {
        {QsciScintillaBase::SCI_LINEDOWNEXTEND, QsciScintillaBase::SCI_LINEDOWN},
        {QsciScintillaBase::SCI_LINEUPEXTEND, QsciScintillaBase::SCI_LINEUP},
        {QsciScintillaBase::SCI_CHARLEFTEXTEND, QsciScintillaBase::SCI_CHARLEFT},
        {QsciScintillaBase::SCI_CHARRIGHTEXTEND, QsciScintillaBase::SCI_CHARRIGHT},
        {QsciScintillaBase::SCI_WORDLEFTEXTEND, QsciScintillaBase::SCI_WORDLEFT},
        {QsciScintillaBase::SCI_WORDRIGHTEXTEND, QsciScintillaBase::SCI_WORDRIGHT},
        {QsciScintillaBase::SCI_WORDLEFTENDEXTEND, QsciScintillaBase::SCI_WORDLEFTEND},
        {QsciScintillaBase::SCI_WORDRIGHTENDEXTEND, QsciScintillaBase::SCI_WORDRIGHTEND},
        {QsciScintillaBase::SCI_WORDPARTLEFTEXTEND, QsciScintillaBase::SCI_WORDPARTLEFT},
        {QsciScintillaBase::SCI_WORDPARTRIGHTEXTEND, QsciScintillaBase::SCI_WORDPARTRIGHT},
        {QsciScintillaBase::SCI_HOMEEXTEND, QsciScintillaBase::SCI_HOME},
        {QsciScintillaBase::SCI_LINEENDEXTEND, QsciScintillaBase::SCI_LINEEND},
        {QsciScintillaBase::SCI_VCHOMEEXTEND, QsciScintillaBase::SCI_VCHOME},
        {QsciScintillaBase::SCI_HOMEDISPLAYEXTEND, QsciScintillaBase::SCI_HOMEDISPLAY},
        {QsciScintillaBase::SCI_LINEENDDISPLAYEXTEND, QsciScintillaBase::SCI_LINEENDDISPLAY},
        {QsciScintillaBase::SCI_HOMEWRAPEXTEND, QsciScintillaBase::SCI_HOMEWRAP},
        {QsciScintillaBase::SCI_LINEENDWRAPEXTEND, QsciScintillaBase::SCI_LINEENDWRAP},
        {QsciScintillaBase::SCI_VCHOMEWRAPEXTEND, QsciScintillaBase::SCI_VCHOMEWRAP},
        {QsciScintillaBase::SCI_DOCUMENTSTARTEXTEND, QsciScintillaBase::SCI_DOCUMENTSTART},
        {QsciScintillaBase::SCI_DOCUMENTENDEXTEND, QsciScintillaBase::SCI_DOCUMENTEND},
        {QsciScintillaBase::SCI_PAGEUPEXTEND, QsciScintillaBase::SCI_PAGEUP},
        {QsciScintillaBase::SCI_PAGEDOWNEXTEND, QsciScintillaBase::SCI_PAGEDOWN},
        {QsciScintillaBase::SCI_STUTTEREDPAGEUPEXTEND, QsciScintillaBase::SCI_STUTTEREDPAGEUP},
        {QsciScintillaBase::SCI_STUTTEREDPAGEDOWNEXTEND, QsciScintillaBase::SCI_STUTTEREDPAGEDOWN},
        {QsciScintillaBase::SCI_PARADOWNEXTEND, QsciScintillaBase::SCI_PARADOWN},
        {QsciScintillaBase::SCI_PARAUPEXTEND, QsciScintillaBase::SCI_PARAUP},
    };
    // A command outside the table gives 0, which selectByKeyLazily takes as not its own.
    const auto found = movements.find(command);
    return found == movements.end() ? 0 : found->second;
}

// One selection of the ordinary kind, with no virtual space, on a platform that has a primary
// selection.
bool isPlainSelection(EditorView &editor) {
    // Several selections, a rectangular or line selection, or an end in virtual space cannot be
    // rebuilt as one anchor-to-caret stream, so each of them is left to Scintilla.
    return QApplication::clipboard()->supportsSelection() &&
           editor.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONS) == 1 &&
           editor.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONMODE) ==
               QsciScintillaBase::SC_SEL_STREAM &&
           editor.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONNCARETVIRTUALSPACE, 0UL) == 0 &&
           editor.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONNANCHORVIRTUALSPACE, 0UL) == 0;
}

// The selection from `anchor` to the caret, set the way that copies nothing.
void selectFrom(EditorView &editor, long anchor) {
    // SCI_SETSELECTION takes the caret first, then the anchor. With the anchor at 10 and the caret
    // moved to 15, bytes 10 to 15 are selected with the caret at 15; if the caret comes back to
    // 10, nothing is selected and nothing is offered.
    const long caret = editor.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    editor.SendScintilla(QsciScintillaBase::SCI_SETSELECTION, static_cast<unsigned long>(caret),
                         anchor);
    // Raised here with whether anything is selected, as QScintilla's own signal reports it.
    emit editor.QSCN_SELCHANGED(caret != anchor);
    if (caret != anchor)
        offerSelectionLazily(&editor);
}

} // namespace

bool selectByKeyLazily(EditorView &editor, const QKeyEvent &event) {
    // Only these four modifiers count, so other flags such as the keypad one cannot keep a binding
    // from matching.
    const int modifiers =
        static_cast<int>(event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier |
                                              Qt::AltModifier | Qt::MetaModifier));
    // Null for a key with no standard command, which then goes to Scintilla unchanged.
    const QsciCommand *command = editor.standardCommands()->boundTo(event.key() | modifiers);
    if (!command || !isPlainSelection(editor))
        return false;
    // Select all takes the editor's own whole-text selection, which is offered lazily too.
    if (command->command() == QsciCommand::SelectAll) {
        editor.selectWholeText();
        return true;
    }
    const int movement = movementOf(static_cast<int>(command->command()));
    if (movement == 0)
        return false;
    // Read before the collapse below, which moves the anchor onto the caret.
    const long anchor = editor.SendScintilla(QsciScintillaBase::SCI_GETANCHOR);
    // The caret moves from where it is as it would with the selection, which its own
    // movement would first collapse.
    editor.SendScintilla(
        QsciScintillaBase::SCI_SETEMPTYSELECTION,
        static_cast<unsigned long>(editor.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS)));
    // The plain movement message, sent with no arguments.
    editor.SendScintilla(static_cast<unsigned int>(movement));
    selectFrom(editor, anchor);
    return true;
}

bool extendByClickLazily(EditorView &editor, QMouseEvent &event,
                         const std::function<void(QMouseEvent &)> &press) {
    // Only a left press with Shift alone; any other button or modifier mix goes to Scintilla.
    if (event.button() != Qt::LeftButton || event.modifiers() != Qt::ShiftModifier ||
        !isPlainSelection(editor))
        return false;
    // Kept before the collapse, which would move it onto the caret.
    const long anchor = editor.SendScintilla(QsciScintillaBase::SCI_GETANCHOR);
    // A plain click places the caret; one inside the selection would start dragging the text
    // instead, so the selection goes first.
    editor.SendScintilla(
        QsciScintillaBase::SCI_SETEMPTYSELECTION,
        static_cast<unsigned long>(editor.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS)));
    // The same press without Shift, so that `press` only places the caret instead of extending and
    // copying.
    QMouseEvent plain(event.type(), event.position(), event.scenePosition(), event.globalPosition(),
                      event.button(), event.buttons(), Qt::NoModifier);
    press(plain);
    // `press` has moved the caret to the click; the old anchor now spans to it.
    selectFrom(editor, anchor);
    return true;
}

void offerSelectionLazily(EditorView *editor) {
    QClipboard *clipboard = QApplication::clipboard();
    // The clipboard owns the new data from here on. Each offer replaces the one before, so a paste
    // always reads the latest editor state.
    if (clipboard->supportsSelection())
        clipboard->setMimeData(new LazySelectionData(editor), QClipboard::Selection);
}

} // namespace tally::app
