// Fields: position, after, skip, add text, tag, from, to, step, zeros, repeat, flags ("a" add,
// "r" reset, "p" repeat, "i" inversion, "R" a restart text), then the restart text when "R" is
// given, then the input lines.
#include "field_groups.h"
#include "insert_operation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    fuzz::Fields fields(data, size);
    tally::InsertParams params;
    fuzz::readPlace(fields, params);
    fuzz::readAddText(fields, params);
    fuzz::readCounter(fields, params.counter);
    const std::string flags = fields.next("");
    params.addEnabled = fields.has(flags, 'a');
    params.resetAtBreak = fields.has(flags, 'r');
    params.counter.mode = fuzz::endMode(fields, flags, 'p', 'i');
    if (fields.has(flags, 'R'))
        params.restartAt = fields.next("");
    fuzz::checkStreamedEqualsCollected(
        fields, fields.rest(), tally::insertFieldsValid(params),
        [&](const tally::LineText &lines, tally::RunControl &control) {
            return tally::runInsert(params, lines, control);
        },
        [&](tally::LineSource &input, tally::LineSink &output, tally::RunControl &control) {
            return tally::insertLines(params, input, output, control);
        });
    return 0;
}
