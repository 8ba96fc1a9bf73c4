// The one table from an operation's field to its caption and its control: every row names a
// live control of its own page, captioned in both languages, and the pages stand in the
// window in the order of Operation.
#include "failure_messages.h"
#include "field_table.h"
#include "interface_translation.h"
#include "operation_page.h"
#include "shown_caption.h"
#include "window_fixture.h"

#include <algorithm>
#include <set>

using namespace tally::app;

Q_DECLARE_METATYPE(InterfaceLanguage)
Q_DECLARE_METATYPE(Operation)
Q_DECLARE_METATYPE(tally::FieldId)

namespace {

OperationPage *pageOf(WindowFixture &f, Operation operation) {
    return qobject_cast<OperationPage *>(
        f.find<QTabWidget>("Tabs")->widget(static_cast<int>(operation)));
}

const std::pair<const char *, InterfaceLanguage> kLanguages[] = {
    {"English", InterfaceLanguage::English}, {"Russian", InterfaceLanguage::Russian}};

} // namespace

class FieldTableTest : public QObject {
    Q_OBJECT

private slots:
    void pagesStandInTheOrderOfTheirOperations();
    void everyRowNamesAFieldOfItsPage_data();
    void everyRowNamesAFieldOfItsPage();
    void everyFieldOfAPageHasARow();
    void positionCaptionIsTheLabelOfThePositionField_data();
    void positionCaptionIsTheLabelOfThePositionField();
};

void FieldTableTest::pagesStandInTheOrderOfTheirOperations() {
    WindowFixture f;
    for (int i = 0; i < kOperationCount; ++i) {
        const OperationPage *page = pageOf(f, static_cast<Operation>(i));
        QVERIFY(page);
        QCOMPARE(int(page->operation()), i);
    }
}

void FieldTableTest::everyRowNamesAFieldOfItsPage_data() {
    QTest::addColumn<InterfaceLanguage>("language");
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<tally::FieldId>("field");
    for (const auto &[name, language] : kLanguages) {
        for (const FieldRow &row : fieldRows()) {
            QTest::addRow("%s %s %s", name, row.control, std::string(fieldName(row.field)).c_str())
                << language << row.operation << row.field;
        }
    }
}

// A misspelt control, a row on the wrong page or a caption without its translation fails.
void FieldTableTest::everyRowNamesAFieldOfItsPage() {
    QFETCH(InterfaceLanguage, language);
    QFETCH(Operation, operation);
    QFETCH(tally::FieldId, field);
    WindowFixture f(language);
    const FieldRow *row = findFieldRow(operation, field);
    QVERIFY(row);
    QVERIFY(qobject_cast<QLineEdit *>(pageOf(f, operation)->fieldControl(field)));
    const QString caption = fieldCaption(operation, field, language);
    QVERIFY(!caption.isEmpty());
    if (language == InterfaceLanguage::Russian)
        QVERIFY2(caption != QString::fromLatin1(row->caption), row->caption);
}

// The fields a window's run can name; the command line's part options are its own.
void FieldTableTest::everyFieldOfAPageHasARow() {
    const std::set<tally::FieldId> withoutRow{tally::FieldId::Mark, tally::FieldId::Lines,
                                              tally::FieldId::Columns};
    for (int i = 0; i < tally::kFieldIdCount; ++i) {
        const auto field = static_cast<tally::FieldId>(i);
        const bool hasRow =
            std::any_of(fieldRows().begin(), fieldRows().end(),
                        [field](const FieldRow &row) { return row.field == field; });
        QVERIFY2(hasRow != withoutRow.contains(field), std::string(fieldName(field)).c_str());
    }
}

void FieldTableTest::positionCaptionIsTheLabelOfThePositionField_data() {
    QTest::addColumn<InterfaceLanguage>("language");
    QTest::addColumn<Operation>("operation");
    for (const auto &[name, language] : kLanguages) {
        for (Operation operation : {Operation::Insert, Operation::Replace, Operation::Update})
            QTest::addRow("%s %d", name, int(operation)) << language << operation;
    }
}

// The caret arrow's error names the field as its label shows it.
void FieldTableTest::positionCaptionIsTheLabelOfThePositionField() {
    QFETCH(InterfaceLanguage, language);
    QFETCH(Operation, operation);
    WindowFixture f(language);
    OperationPage *page = pageOf(f, operation);
    QLineEdit *position = page->positionField();
    QCOMPARE(page->fieldControl(tally::FieldId::Position), position);
    const QList<QLabel *> labels = page->findChildren<QLabel *>();
    const auto label = std::find_if(labels.begin(), labels.end(),
                                    [position](QLabel *l) { return l->buddy() == position; });
    QVERIFY(label != labels.end());
    QString shown = shownCaption((*label)->text()).trimmed();
    shown.chop(1); // the colon
    QCOMPARE(fieldCaption(operation, tally::FieldId::Position, language), shown);
}

QTEST_MAIN(FieldTableTest)
#include "field_table_test.moc"
