// The quick-add dialog: the tags Add builds from the fields, where they go in the template and
// where the caret is left, the keys, Clear, and the placement beside the main window.

#include "quick_add_dialog.h"

#include "generation_run.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>

#include <memory>

using namespace tally::app;

// Each test builds a fresh window holding a template edit, start and end tag edits and a count
// edit, attaches a QuickAddDialog to them, sets dialog fields by object name, then calls
// onAddClicked or sends keys and checks the template text, the caret and the count. Data rows name
// fields as "objectName=text" strings, split at the first '='. Several tests run the built
// template through runGeneration to check the tag really generates the expected lines.
// Q_DECLARE_METATYPE lets InterfaceLanguage sit in QTest data columns and QFETCH.
Q_DECLARE_METATYPE(InterfaceLanguage)

namespace {

// The tag Add builds when no dialog field is touched, with the start "<c" and end ">" the fields
// begin with; tests use its length to predict where the caret lands.
const QString kDefaultTag = QStringLiteral("<c:1|20,1[-,1,1,1]>");

// The Generate tab's fields the dialog works on, in a window of their own.
struct GenerateFields {
    // Parent of the four edits, which it deletes when it is destroyed; the dialog is also created
    // as its child in init.
    QWidget window;
    QLineEdit *templateEdit = new QLineEdit(&window);
    // These texts give the default tag its "<c" and ">", and the count of 5 is what a failed Add
    // must leave untouched.
    QLineEdit *startTag = new QLineEdit(QStringLiteral("<c"), &window);
    QLineEdit *endTag = new QLineEdit(QStringLiteral(">"), &window);
    QLineEdit *count = new QLineEdit(QStringLiteral("5"), &window);
};

} // namespace

class QuickAddDialogTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<GenerateFields> m_fields;
    // The dialog's Qt parent is m_fields->window, so cleanup must reset it before m_fields;
    // otherwise the window would delete the dialog as a child and this pointer would delete it a
    // second time.
    std::unique_ptr<QuickAddDialog> m_dialog;

    // Looks a dialog edit up by object name; findChild returns nullptr when no child has that
    // name.
    QLineEdit *field(const char *name) const {
        return m_dialog->findChild<QLineEdit *>(QLatin1String(name));
    }
    // The mark radios in findChildren order: rows show index 0 writing '-', 1 writing '+' and 2
    // writing '*' as the first item of the tag's brackets.
    QRadioButton *markItem(int index) const {
        auto *marks = m_dialog->findChild<QGroupBox *>(QStringLiteral("Q_RBGlobalSetting"));
        return marks->findChildren<QRadioButton *>().at(index);
    }
    // Text and caret are set before show so the dialog finds them in place when it appears; the
    // Esc test relies on this caret.
    void showWithTemplate(const QString &text, int caret) {
        m_fields->templateEdit->setText(text);
        m_fields->templateEdit->setCursorPosition(caret);
        m_dialog->show();
    }
    QString templateText() const { return m_fields->templateEdit->text(); }
    int caret() const { return m_fields->templateEdit->cursorPosition(); }

private slots:
    // Runs before every test, so no field text, language or caret carries over between tests;
    // showing the window gives real geometry for the placement and fit tests.
    void init() {
        m_fields = std::make_unique<GenerateFields>();
        m_dialog = std::make_unique<QuickAddDialog>(
            QuickAddTargets{m_fields->templateEdit, m_fields->startTag, m_fields->endTag,
                            m_fields->count},
            &m_fields->window);
        m_fields->window.show();
    }
    void cleanup() {
        m_dialog.reset();
        m_fields.reset();
    }

    void addBuildsTheTag_data() {
        QTest::addColumn<InterfaceLanguage>("language");
        QTest::addColumn<bool>("list");
        QTest::addColumn<int>("mark");
        // "objectName=text" for dialog fields; "start=" and "end=" for the tag fields.
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("tag");
        const auto ru = InterfaceLanguage::Russian;
        const auto en = InterfaceLanguage::English;
        // Nothing changed: the Russian counter defaults give exactly kDefaultTag.
        QTest::newRow("defaults") << ru << false << 0 << QStringList{} << kDefaultTag;
        // Traces each field to its slot: from 5, to 9, step 2 before the brackets, then mark '+',
        // start 6, repeat 4 and digits 3 inside them.
        QTest::newRow("every field in its place")
            << ru << false << 1
            << QStringList{"Q_GBCounter_eFrom=5", "Q_GBCounter_eTo=9",
                           "Q_GBCounter_eStep=2", "Q_GBCounter_eDigits=3",
                           "Q_eRepeat=4",         "Q_RBGlobalSetting_eStartTo=6"}
            << "<c:5|9,2[+,6,4,3]>";
        // Mark 2 writes '*', and a falling range (3 down to 1) is written as typed.
        QTest::newRow("inversion falling")
            << ru << false << 2 << QStringList{"Q_GBCounter_eFrom=3", "Q_GBCounter_eTo=1"}
            << "<c:3|1,1[*,1,1,1]>";
        // A list tag has only two bracket items, mark and start; its default items come from the
        // interface language.
        QTest::newRow("list, Russian default")
            << ru << true << 0 << QStringList{} << "<c:add(Этот,текст,должен,быть,добавлен)[-,1]>";
        QTest::newRow("list, English default")
            << en << true << 0 << QStringList{} << "<c:add(This,text,should,be,added)[-,1]>";
        // The tag's opening and closing come from the main window's start and end fields, not from
        // the dialog.
        QTest::newRow("own start and end tag")
            << ru << false << 0 << QStringList{"start=<n", "end=}"} << "<n:1|20,1[-,1,1,1]}";
        // An empty field is not replaced by a default; it leaves an empty slot, here between ':'
        // and '|'.
        QTest::newRow("empty field goes in empty")
            << ru << false << 0 << QStringList{"Q_GBCounter_eFrom="} << "<c:|20,1[-,1,1,1]>";
        // With the list type, the counter's From of 9 is ignored, an empty item between commas is
        // kept, and mark 1 with start 2 fill the brackets.
        QTest::newRow("list ignores counter fields")
            << ru << true << 1
            << QStringList{"Q_GBListText_eText=a,,b", "Q_GBCounter_eFrom=9",
                           "Q_RBGlobalSetting_eStartTo=2"}
            << "<c:add(a,,b)[+,2]>";
    }
    void addBuildsTheTag() {
        QFETCH(InterfaceLanguage, language);
        QFETCH(bool, list);
        QFETCH(int, mark);
        QFETCH(QStringList, fields);
        QFETCH(QString, tag);
        // The language goes first because the list's default text follows it.
        m_dialog->setLanguage(language);
        if (list)
            m_dialog->findChild<QRadioButton *>(QStringLiteral("Q_GBTypeListText"))->click();
        // The mark is clicked in every row, including row 0, so the chosen radio never depends on
        // an earlier click.
        markItem(mark)->click();
        for (const QString &entry : fields) {
            // section(0, 0) is the text before the first '='; section(1) is everything after it,
            // so a value may itself hold '='.
            const QString name = entry.section(QLatin1Char('='), 0, 0);
            const QString text = entry.section(QLatin1Char('='), 1);
            if (name == QLatin1String("start"))
                m_fields->startTag->setText(text);
            else if (name == QLatin1String("end"))
                m_fields->endTag->setText(text);
            else
                field(name.toLatin1().constData())->setText(text);
        }
        // An empty template with the caret at 0 makes the whole template equal the built tag.
        showWithTemplate({}, 0);
        m_dialog->onAddClicked();
        QCOMPARE(templateText(), tag);
        // The caret is left just after the inserted tag, at its length.
        QCOMPARE(caret(), int(tag.size()));
    }

    // The format list ends the zeros field with its letter, and the tag then generates the
    // values in that notation.
    // The kind list builds each kind of tag from its example fields, or from fields typed over
    // them, and the tag generates what it says; a ready list replaces the own items.
    void kindChoiceBuildsItsTag_data() {
        // Index into the kind combo; -1 selects the list type instead and uses readyList as an
        // index into the ready-list combo. The lines column is the generated output joined with
        // '|'.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("readyList");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("lines");
        // The date kind keeps its example start and step, and takes the typed end and the typed
        // display pattern in its text field.
        QTest::newRow("date") << 1 << 0
                              << QStringList{"Q_GBCounter_eTo=2026-03-31",
                                             "Q_GBCounter_eText=d MMM"}
                              << "<c:date(2026-01-31|2026-03-31,1m)[-,1,1,d MMM]>"
                              << "31 Jan|28 Feb|31 Mar";
        // Only the end is typed: the example start 08:00 and step 30min give three lines up to
        // 09:00.
        QTest::newRow("time") << 2 << 0 << QStringList{"Q_GBCounter_eTo=09:00"}
                              << "<c:time(08:00|09:00,30min)[-,1,1,HH:mm]>"
                              << "08:00|08:30|09:00";
        // The expression v*v over 1 to 4 with 2 digits gives 01, 04, 09, 16.
        QTest::newRow("expression")
            << 3 << 0 << QStringList{"Q_GBCounter_eTo=4", "Q_GBCounter_eDigits=2"}
            << "<c:expr(1|4,1;v*v)[-,1,1,2]>"
            << "01|04|09|16";
        // A step of ×2 multiplies: 1, 2, 4, 8, 16, stopping there because 32 passes the default
        // end of 20.
        QTest::newRow("number again")
            << 0 << 0 << QStringList{"Q_GBCounter_eStep=×2"} << "<c:1|20,×2[-,1,1,1]>"
            << "1|2|4|8|16";
        // A ready list replaces the own items, so the list text field is disabled and the tag
        // names the list.
        QTest::newRow("ready list")
            << -1 << 8 << QStringList{} << "<c:list(weekdays-short-ru)[-,1]>"
            << "пн|вт|ср|чт|пт|сб|вс";
    }
    void kindChoiceBuildsItsTag() {
        QFETCH(int, kind);
        QFETCH(int, readyList);
        QFETCH(QStringList, fields);
        QFETCH(QString, tag);
        QFETCH(QString, lines);
        auto *kinds = m_dialog->findChild<QComboBox *>(QStringLiteral("Q_GBCounter_cbKind"));
        auto *lists = m_dialog->findChild<QComboBox *>(QStringLiteral("Q_GBListText_cbNamed"));
        if (kind < 0) {
            m_dialog->findChild<QRadioButton *>(QStringLiteral("Q_GBTypeListText"))->click();
            lists->setCurrentIndex(readyList);
            QVERIFY(!field("Q_GBListText_eText")->isEnabled());
        } else {
            // Switching from another kind first means the chosen kind must write its own example
            // fields over the other's. For the expression row the second call picks the index
            // already current, which QComboBox does not report as a change, so only the first
            // switch fills the example.
            kinds->setCurrentIndex(3); // an example of another kind first
            kinds->setCurrentIndex(kind);
            // The text field serves every kind but the plain number; digits serve only number and
            // expression.
            QCOMPARE(field("Q_GBCounter_eText")->isEnabled(), kind != 0);
            QCOMPARE(field("Q_GBCounter_eDigits")->isEnabled(), kind == 0 || kind == 3);
        }
        for (const QString &entry : fields)
            field(entry.section(QLatin1Char('='), 0, 0).toLatin1().constData())
                ->setText(entry.section(QLatin1Char('='), 1));
        showWithTemplate({}, 0);
        m_dialog->onAddClicked();
        QCOMPARE(templateText(), tag);
        // Add sets the count to the number of lines the tag yields: for "1|2|4|8|16", 4 separators
        // plus 1 gives 5.
        QCOMPARE(m_fields->count->text(), QString::number(lines.count(QLatin1Char('|')) + 1));

        // Only the template is set; every other generation setting keeps its default.
        tally::GenerationParams params;
        params.templateText = templateText().toStdString();
        tally::NullRunControl control;
        const std::optional<tally::LineText> generated = tally::runGeneration(params, control);
        QVERIFY(generated);
        // Trimming drops the trailing newline so the lines can be joined with '|' and compared
        // whole.
        QCOMPARE(QString::fromStdString(generated->text()).trimmed().replace('\n', '|'), lines);
    }

    void formatChoiceWritesItsLetter_data() {
        // Index into the format combo; its letter is written after the digits value, or alone when
        // digits is empty.
        QTest::addColumn<int>("format");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("lines");
        QTest::newRow("decimal") << 0 << QStringList{"Q_GBCounter_eTo=3"} << "<c:1|3,1[-,1,1,1]>"
                                 << "1 2 3";
        // 254 to 256 in hex padded to 4 digits: 00fe, 00ff, 0100.
        QTest::newRow("hexadecimal")
            << 1
            << QStringList{"Q_GBCounter_eFrom=254", "Q_GBCounter_eTo=256", "Q_GBCounter_eDigits=4"}
            << "<c:254|256,1[-,1,1,4x]>"
            << "00fe 00ff 0100";
        QTest::newRow("hexadecimal, capitals")
            << 2 << QStringList{"Q_GBCounter_eFrom=254", "Q_GBCounter_eTo=255"}
            << "<c:254|255,1[-,1,1,1X]>"
            << "FE FF";
        QTest::newRow("octal") << 3 << QStringList{"Q_GBCounter_eFrom=7", "Q_GBCounter_eTo=9"}
                               << "<c:7|9,1[-,1,1,1o]>"
                               << "7 10 11";
        QTest::newRow("binary") << 4 << QStringList{"Q_GBCounter_eTo=3", "Q_GBCounter_eDigits=3"}
                                << "<c:1|3,1[-,1,1,3b]>"
                                << "001 010 011";
        // Letters count with no zero: 26 is z, 27 is aa, 28 is ab; digits is emptied so the slot
        // holds just "a".
        QTest::newRow("letters") << 5
                                 << QStringList{"Q_GBCounter_eFrom=26", "Q_GBCounter_eTo=28",
                                                "Q_GBCounter_eDigits="}
                                 << "<c:26|28,1[-,1,1,a]>"
                                 << "z aa ab";
        QTest::newRow("letters, capitals")
            << 6
            << QStringList{"Q_GBCounter_eFrom=26", "Q_GBCounter_eTo=27", "Q_GBCounter_eDigits="}
            << "<c:26|27,1[-,1,1,A]>"
            << "Z AA";
        QTest::newRow("roman") << 7 << QStringList{"Q_GBCounter_eTo=4", "Q_GBCounter_eDigits="}
                               << "<c:1|4,1[-,1,1,r]>"
                               << "i ii iii iv";
        QTest::newRow("roman, capitals")
            << 8 << QStringList{"Q_GBCounter_eFrom=9", "Q_GBCounter_eTo=11", "Q_GBCounter_eDigits="}
            << "<c:9|11,1[-,1,1,R]>"
            << "IX X XI";
        // The "d" form pads with blanks to 3 places: "  8", "  9", " 10", and trimming the joined
        // output gives "8   9  10".
        QTest::newRow("decimal, blanks")
            << 9
            << QStringList{"Q_GBCounter_eFrom=8", "Q_GBCounter_eTo=10", "Q_GBCounter_eDigits=3"}
            << "<c:8|10,1[-,1,1,3d]>"
            << "8   9  10";
    }
    void formatChoiceWritesItsLetter() {
        QFETCH(int, format);
        QFETCH(QStringList, fields);
        QFETCH(QString, tag);
        QFETCH(QString, lines);
        m_dialog->findChild<QComboBox *>(QStringLiteral("Q_GBCounter_cbFormat"))
            ->setCurrentIndex(format);
        for (const QString &entry : fields)
            field(entry.section(QLatin1Char('='), 0, 0).toLatin1().constData())
                ->setText(entry.section(QLatin1Char('='), 1));
        showWithTemplate({}, 0);
        m_dialog->onAddClicked();
        QCOMPARE(templateText(), tag);

        tally::GenerationParams params;
        params.templateText = templateText().toStdString();
        tally::NullRunControl control;
        const std::optional<tally::LineText> generated = tally::runGeneration(params, control);
        QVERIFY(generated);
        // Lines are joined with spaces here, so padding blanks stay visible in the comparison.
        QCOMPARE(QString::fromStdString(generated->text()).trimmed().replace('\n', ' '), lines);
    }

    // Hex is chosen before switching to the list type, so the test shows the format is both
    // disabled and left out of the list tag.
    void aListTagTakesNoFormat() {
        m_dialog->findChild<QComboBox *>(QStringLiteral("Q_GBCounter_cbFormat"))
            ->setCurrentIndex(1);
        m_dialog->findChild<QRadioButton *>(QStringLiteral("Q_GBTypeListText"))->click();
        QVERIFY(
            !m_dialog->findChild<QComboBox *>(QStringLiteral("Q_GBCounter_cbFormat"))->isEnabled());
        field("Q_GBListText_eText")->setText(QStringLiteral("a,b"));
        showWithTemplate({}, 0);
        m_dialog->onAddClicked();
        QCOMPARE(templateText(), QStringLiteral("<c:add(a,b)[-,1]>"));
    }

    // The second Add goes in at the caret the first one left, so tags follow one another in the
    // order added.
    void tagsGoInAtTheCaretOneBehindTheOther() {
        showWithTemplate(QStringLiteral("ab"), 1);
        m_dialog->onAddClicked();
        QCOMPARE(templateText(), "a" + kDefaultTag + "b");
        QCOMPARE(caret(), 1 + int(kDefaultTag.size()));
        m_dialog->onAddClicked();
        QCOMPARE(templateText(), "a" + kDefaultTag + kDefaultTag + "b");
        QCOMPARE(caret(), 1 + 2 * int(kDefaultTag.size()));
    }

    void selectionIsNotReplaced() {
        showWithTemplate(QStringLiteral("abcd"), 0);
        // A negative length selects backwards from index 3; the tag goes in at index 1, after "a",
        // and "bc" stays.
        m_fields->templateEdit->setSelection(3, -2); // "bc", the caret at its right end
        m_dialog->onAddClicked();
        QCOMPARE(templateText(), "a" + kDefaultTag + "bcd");
    }

    void enterInTheDialogAdds() {
        showWithTemplate({}, 0);
        // Return in any dialog field triggers Add with no click on the button.
        QTest::keyClick(field("Q_GBCounter_eTo"), Qt::Key_Return);
        QCOMPARE(templateText(), kDefaultTag);
    }

    // Esc hides the dialog and puts the template caret back where the dialog last put it: 2 when
    // nothing was added, even though the caret was moved to 4 meanwhile.
    void escPutsTheCaretWhereTheDialogLeftIt() {
        showWithTemplate(QStringLiteral("abcd"), 2);
        m_fields->templateEdit->setCursorPosition(4);
        QTest::keyClick(field("Q_GBCounter_eFrom"), Qt::Key_Escape);
        QVERIFY(m_dialog->isHidden());
        QCOMPARE(caret(), 2);

        // After two Adds from caret 1 the dialog's caret is after both tags, and Esc restores it
        // over the move to 0.
        showWithTemplate(QStringLiteral("abcd"), 1);
        m_dialog->onAddClicked();
        m_dialog->onAddClicked();
        m_fields->templateEdit->setCursorPosition(0);
        QTest::keyClick(field("Q_eRepeat"), Qt::Key_Escape);
        QCOMPARE(caret(), 1 + 2 * int(kDefaultTag.size()));
    }

    // Clear empties only the template: dialog fields keep their text and the dialog stays open,
    // unlike Close.
    void clearEmptiesTheTemplateOnly() {
        showWithTemplate(QStringLiteral("keep<c:1|2,1[-,1,1,1]>"), 0);
        field("Q_GBCounter_eFrom")->setText(QStringLiteral("7"));
        m_dialog->findChild<QAbstractButton *>(QStringLiteral("Q_bClear"))->click();
        QVERIFY(templateText().isEmpty());
        QCOMPARE(field("Q_GBCounter_eFrom")->text(), QStringLiteral("7"));
        QVERIFY(m_dialog->isVisible());
        m_dialog->findChild<QAbstractButton *>(QStringLiteral("Q_bClose"))->click();
        QVERIFY(m_dialog->isHidden());
    }

    // Add puts the default tag at caret 0 in front of the existing tag, and the count is then set
    // for the whole resulting template rather than left at 5.
    void addCountsTheLinesTheTemplateNeeds() {
        showWithTemplate(QStringLiteral("x<c:1|6,1[-,9,1,1]>"), 0);
        m_dialog->onAddClicked();
        QCOMPARE(m_fields->count->text(), QStringLiteral("20"));
    }

    // With From emptied the tag still goes in, but the count stays 5 and a message box under the
    // main window gives the reason.
    void unreadableFieldKeepsTheCountAndSaysWhy() {
        m_dialog->setLanguage(InterfaceLanguage::English);
        showWithTemplate({}, 0);
        field("Q_GBCounter_eFrom")->clear();
        m_dialog->onAddClicked();
        QCOMPARE(templateText(), QStringLiteral("<c:|20,1[-,1,1,1]>"));
        QCOMPARE(m_fields->count->text(), QStringLiteral("5"));
        auto *box = m_fields->window.findChild<QMessageBox *>();
        QVERIFY(box && box->isVisible());
        // Characters 1-18 span the whole inserted tag "<c:|20,1[-,1,1,1]>", which is 18 characters
        // long.
        QCOMPARE(box->text(), QStringLiteral("Tag 1 (characters 1-18), field \"from\": \"\" is "
                                             "not a whole number."));
        // Closing the box keeps it from staying open into later tests.
        box->close();
    }

    // The list type disables counter fields and the repeat field but keeps the start field, which
    // the list tag still writes.
    void typeChoiceEnablesItsFields() {
        m_dialog->findChild<QRadioButton *>(QStringLiteral("Q_GBTypeListText"))->click();
        QVERIFY(!field("Q_GBCounter_eFrom")->isEnabled());
        QVERIFY(!field("Q_eRepeat")->isEnabled());
        QVERIFY(field("Q_GBListText_eText")->isEnabled());
        QVERIFY(field("Q_RBGlobalSetting_eStartTo")->isEnabled());
        m_dialog->findChild<QRadioButton *>(QStringLiteral("Q_GBTypeCounter"))->click();
        QVERIFY(field("Q_GBCounter_eStep")->isEnabled());
        QVERIFY(!field("Q_GBListText_eText")->isEnabled());
    }

    // The list text follows the language while it is the default, and stays once typed.
    void languageSwitchRewritesCaptionsAndKeepsTypedText() {
        // Going Russian then English shows the captions are rewritten on each switch, not just set
        // once.
        m_dialog->setLanguage(InterfaceLanguage::Russian);
        m_dialog->setLanguage(InterfaceLanguage::English);
        QCOMPARE(m_dialog->findChild<QAbstractButton *>(QStringLiteral("Q_bAdd"))->text(),
                 QStringLiteral("&Add"));
        QCOMPARE(markItem(2)->text(), QStringLiteral("Repeating the &inversion"));
        QCOMPARE(field("Q_GBListText_eText")->text(), QStringLiteral("This,text,should,be,added"));
        field("Q_GBListText_eText")->setText(QStringLiteral("mine"));
        m_dialog->setLanguage(InterfaceLanguage::Russian);
        QCOMPARE(m_dialog->findChild<QLabel *>(QStringLiteral("Q_lRepeat"))->text(),
                 QStringLiteral("Повтор &каждого:"));
        QCOMPARE(field("Q_GBListText_eText")->text(), QStringLiteral("mine"));
    }

    // Whatever font the platform gives, no caption is cut and nothing leaves its box.
    void captionsFit_data() {
        QTest::addColumn<InterfaceLanguage>("language");
        QTest::newRow("Russian") << InterfaceLanguage::Russian;
        QTest::newRow("English") << InterfaceLanguage::English;
    }
    void captionsFit() {
        QFETCH(InterfaceLanguage, language);
        m_dialog->setLanguage(language);
        // Every child of the dialog is checked: labels and radios must be at least as wide as
        // their size hint, and every widget must lie inside its parent's rectangle.
        for (QWidget *control : m_dialog->findChildren<QWidget *>()) {
            // Widgets in their own window, such as a combo's popup, are not laid out inside the
            // dialog and are skipped.
            if (control->window() != m_dialog.get()) // a list's popup is a window of its own
                continue;
            if (qobject_cast<QLabel *>(control) || qobject_cast<QRadioButton *>(control))
                QVERIFY2(control->width() >= control->sizeHint().width(),
                         qPrintable(control->objectName()));
            const QRect box = control->parentWidget()->rect();
            // Prints the offending geometry before QVERIFY2 fails, so the log shows by how much it
            // overflows.
            if (!box.contains(control->geometry()))
                qDebug() << control->objectName() << control->geometry() << box
                         << control->sizeHint();
            QVERIFY2(box.contains(control->geometry()), qPrintable(control->objectName()));
        }
    }

    void placement_data() {
        QTest::addColumn<QPoint>("client");
        QTest::addColumn<int>("uncoveredBottom");
        QTest::addColumn<QPoint>("place");
        // Both rows show the same offsets, x plus 9 and y at the uncovered bottom plus 4, with no
        // clamping to the screen: (-20, 0) and 110 give (-11, 114).
        QTest::newRow("design window") << QPoint(104, 80) << 190 << QPoint(113, 194);
        QTest::newRow("left of the screen") << QPoint(-20, 0) << 110 << QPoint(-11, 114);
    }
    void placement() {
        QFETCH(QPoint, client);
        QFETCH(int, uncoveredBottom);
        QFETCH(QPoint, place);
        QCOMPARE(quickAddPlace(client, uncoveredBottom), place);
    }

    // Without a panel to stand below, the dialog leaves the count field in sight.
    void followsTheMainWindowWhenHidden() {
        // The window and the count field are moved so the expected place is not at the origin;
        // placeBeside must use the count field's global bottom edge.
        m_fields->window.move(200, 100);
        m_fields->count->move(10, 40);
        m_dialog->placeBeside(m_fields->window);
        const QPoint client = m_fields->window.mapToGlobal(QPoint(0, 0));
        const int countBottom =
            m_fields->count->mapToGlobal(QPoint(0, 0)).y() + m_fields->count->height();
        QCOMPARE(m_dialog->pos(), quickAddPlace(client, countBottom));
        // Placing the dialog does not show it.
        QVERIFY(m_dialog->isHidden());
    }
};

QTEST_MAIN(QuickAddDialogTest)
#include "quick_add_dialog_test.moc"
