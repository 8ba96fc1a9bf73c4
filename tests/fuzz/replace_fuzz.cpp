// Fields: search, position, after, skip, add text, tag, from, to, step, zeros, repeat, flags
// ("a" add, "p" repeat, "i" inversion, "c" in column, "w" in row), then the input lines.
#include "fuzz_check.h"
#include "replace_operation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    fuzz::Fields fields(data, size);
    tally::ReplaceParams params;
    params.searchText = fields.next("1");
    params.position = fields.next(params.position);
    params.afterText = fields.next(params.afterText);
    params.skip = fields.next(params.skip);
    params.addText = fields.next(params.addText);
    params.addTag = fields.next(params.addTag);
    params.counter.from = fields.next(params.counter.from);
    params.counter.to = fields.next(params.counter.to);
    params.counter.step = fields.next(params.counter.step);
    params.counter.zeros = fields.next(params.counter.zeros);
    params.counter.repeat = fields.next(params.counter.repeat);
    const std::string flags = fields.next("");
    params.addEnabled = fields.has(flags, 'a');
    params.counter.mode = fields.has(flags, 'p')   ? tally::CounterEndMode::Repeat
                          : fields.has(flags, 'i') ? tally::CounterEndMode::Inversion
                                                   : tally::CounterEndMode::NoRepeat;
    params.numbering = fields.has(flags, 'c')   ? tally::NumberingMode::InColumn
                       : fields.has(flags, 'w') ? tally::NumberingMode::InRow
                                                : tally::NumberingMode::Once;
    fuzz::checkStreamedEqualsCollected(
        fields, fields.rest(), tally::replaceFieldsValid(params),
        [&](const tally::LineText &lines, tally::RunControl &control) {
            return tally::runReplace(params, lines, control);
        },
        [&](tally::LineSource &input, tally::LineSink &output, tally::RunControl &control) {
            return tally::replaceLines(params, input, output, control);
        });
    return 0;
}
