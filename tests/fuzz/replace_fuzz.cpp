// Fields: search, position, after, skip, add text, tag, from, to, step, zeros, repeat, flags
// ("a" add, "p" repeat, "i" inversion, "c" in column, "w" in row), then the input lines.
#include "field_groups.h"
#include "replace_operation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    fuzz::Fields fields(data, size);
    tally::ReplaceParams params;
    params.searchText = fields.next("1");
    fuzz::readPlace(fields, params);
    fuzz::readAddText(fields, params);
    fuzz::readCounter(fields, params.counter);
    const std::string flags = fields.next("");
    params.addEnabled = fields.has(flags, 'a');
    params.counter.mode = fuzz::endMode(fields, flags, 'p', 'i');
    params.numbering = fuzz::numbering(fields, flags);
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
