#include "run_parameters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {

class FieldReader {
public:
    explicit FieldReader(const QWidget &window) : m_window(window) {}

    std::string text(const char *name) const { return find<QLineEdit>(name)->text().toStdString(); }
    bool checked(const char *name) const { return find<QCheckBox>(name)->isChecked(); }
    // A list with nothing chosen counts as its first item.
    int item(const char *name) const { return std::max(0, find<QComboBox>(name)->currentIndex()); }

    tally::CounterEndMode endMode(const char *name) const {
        switch (item(name)) {
        case 1:
            return tally::CounterEndMode::Repeat;
        case 2:
            return tally::CounterEndMode::Inversion;
        default:
            return tally::CounterEndMode::NoRepeat;
        }
    }

    tally::NumberingMode numbering(const char *name) const {
        switch (item(name)) {
        case 1:
            return tally::NumberingMode::InColumn;
        case 2:
            return tally::NumberingMode::InRow;
        default:
            return tally::NumberingMode::Once;
        }
    }

    // From, to, step, end mode, zeros and repeat each, in that order of names.
    tally::CounterFields counter(const char *const (&names)[6]) const {
        return {text(names[0]),    text(names[1]), text(names[2]),
                endMode(names[3]), text(names[4]), text(names[5])};
    }

private:
    template <class T> T *find(const char *name) const {
        auto *widget = m_window.findChild<T *>(QString::fromLatin1(name));
        Q_ASSERT(widget);
        return widget;
    }

    const QWidget &m_window;
};

template <class Params>
void readPlaceAndAddText(Params &params, const FieldReader &read, const char *page) {
    const auto field = [page](const char *name) { return std::string(page) + name; };
    params.position = read.text(field("ePosition").c_str());
    params.afterText = read.text(field("eWithText").c_str());
    params.skip = read.text(field("eStartFrom").c_str());
    params.addText = read.text(field("eAddText").c_str());
    params.addEnabled = read.checked(field("CheckAddText").c_str());
    params.addTag = read.text("eTagAdd");
}

} // namespace

tally::InsertParams captureInsert(const QWidget &window) {
    const FieldReader read(window);
    tally::InsertParams params;
    readPlaceAndAddText(params, read, "Ins_");
    params.counter = read.counter(
        {"Ins_eFrom", "Ins_eTo", "Ins_eStep", "Ins_cbTypeCounter", "Ins_eZeros", "Ins_eRepeat"});
    params.resetAtBreak = read.checked("Ins_CheckReset");
    return params;
}

tally::ReplaceParams captureReplace(const QWidget &window) {
    const FieldReader read(window);
    tally::ReplaceParams params;
    params.searchText = read.text("Replace_eSearch");
    readPlaceAndAddText(params, read, "Replace_");
    params.counter = read.counter({"Replace_eFrom", "Replace_eTo", "Replace_eStep",
                                   "Replace_cbTypeCounter", "Replace_eZeros", "Replace_eRepeat"});
    params.numbering = read.numbering("Replace_cbRecursion");
    return params;
}

tally::UpdateParams captureUpdate(const QWidget &window) {
    const FieldReader read(window);
    tally::UpdateParams params;
    readPlaceAndAddText(params, read, "Update_");
    params.deleteMode = read.checked("Update_CheckDelete");
    params.find = read.counter({"Update_Find_eFrom", "Update_Find_eTo", "Update_Find_eStep",
                                "Update_cbTypeCounterS", "Update_eZerosS", "Update_eRepeatS"});
    params.replace =
        read.counter({"Update_Replace_eFrom", "Update_Replace_eTo", "Update_Replace_eStep",
                      "Update_cbTypeCounterR", "Update_eZeros", "Update_eRepeatR"});
    params.numbering = read.numbering("Update_cbRecursion");
    return params;
}

tally::GenerationParams captureGeneration(const QWidget &window) {
    const FieldReader read(window);
    return {read.text("Gen_eMainEdit"), read.text("Gen_eCountString"),
            read.text("Gen_eTegCounter_Start"), read.text("Gen_eTegCounter_End")};
}

// The fields the three line operations share, named alike on each page after its prefix.
