// Fields: position, after, skip, add text, tag, from, to, step, zeros, repeat, flags ("a" add,
// "r" reset, "p" repeat, "i" inversion), then the input lines.
#include "fuzz_check.h"
#include "insert_operation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    fuzz::Fields fields(data, size);
    tally::InsertParams params;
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
    params.resetAtBreak = fields.has(flags, 'r');
    params.counter.mode = fields.has(flags, 'p')   ? tally::CounterEndMode::Repeat
                          : fields.has(flags, 'i') ? tally::CounterEndMode::Inversion
                                                   : tally::CounterEndMode::NoRepeat;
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
