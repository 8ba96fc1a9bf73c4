// Fields: position, after, skip, add text, tag, then from, to, step, zeros and repeat of the
// Find and of the Replace counter, flags ("a" add, "d" delete, "P"/"I" Find repeat/inversion,
// "p"/"i" Replace repeat/inversion, "c" in column, "w" in row, "A" any number, "R" a restart
// text), then the restart text when "R" is given, then the input lines.
#include "field_groups.h"
#include "update_operation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    fuzz::Fields fields(data, size);
    tally::UpdateParams params;
    fuzz::readPlace(fields, params);
    fuzz::readAddText(fields, params);
    fuzz::readCounter(fields, params.find);
    fuzz::readCounter(fields, params.replace);
    const std::string flags = fields.next("");
    params.addEnabled = fields.has(flags, 'a');
    params.deleteMode = fields.has(flags, 'd');
    params.find.mode = fuzz::endMode(fields, flags, 'P', 'I');
    params.replace.mode = fuzz::endMode(fields, flags, 'p', 'i');
    params.numbering = fuzz::numbering(fields, flags);
    params.findAny = fields.has(flags, 'A');
    if (fields.has(flags, 'R'))
        params.restartAt = fields.next("");
    fuzz::checkStreamedEqualsCollected(
        fields, fields.rest(), tally::updateFieldsValid(params),
        [&](const tally::LineText &lines, tally::RunControl &control) {
            return tally::runUpdate(params, lines, control);
        },
        [&](tally::LineSource &input, tally::LineSink &output, tally::RunControl &control) {
            return tally::updateLines(params, input, output, control);
        });
    return 0;
}
