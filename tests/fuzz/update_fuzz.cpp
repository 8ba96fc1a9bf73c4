// Fields: position, after, skip, add text, tag, then from, to, step, zeros and repeat of the
// Find and of the Replace counter, flags ("a" add, "d" delete, "P"/"I" Find repeat/inversion,
// "p"/"i" Replace repeat/inversion, "c" in column, "w" in row), then the input lines.
#include "fuzz_check.h"
#include "update_operation.h"

namespace {

void readCounter(fuzz::Fields &fields, tally::CounterFields &counter) {
    counter.from = fields.next(counter.from);
    counter.to = fields.next(counter.to);
    counter.step = fields.next(counter.step);
    counter.zeros = fields.next(counter.zeros);
    counter.repeat = fields.next(counter.repeat);
}

tally::CounterEndMode endMode(const fuzz::Fields &fields, const std::string &flags, char repeat,
                              char inversion) {
    return fields.has(flags, repeat)      ? tally::CounterEndMode::Repeat
           : fields.has(flags, inversion) ? tally::CounterEndMode::Inversion
                                          : tally::CounterEndMode::NoRepeat;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    fuzz::Fields fields(data, size);
    tally::UpdateParams params;
    params.position = fields.next(params.position);
    params.afterText = fields.next(params.afterText);
    params.skip = fields.next(params.skip);
    params.addText = fields.next(params.addText);
    params.addTag = fields.next(params.addTag);
    readCounter(fields, params.find);
    readCounter(fields, params.replace);
    const std::string flags = fields.next("");
    params.addEnabled = fields.has(flags, 'a');
    params.deleteMode = fields.has(flags, 'd');
    params.find.mode = endMode(fields, flags, 'P', 'I');
    params.replace.mode = endMode(fields, flags, 'p', 'i');
    params.numbering = fields.has(flags, 'c')   ? tally::NumberingMode::InColumn
                       : fields.has(flags, 'w') ? tally::NumberingMode::InRow
                                                : tally::NumberingMode::Once;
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
