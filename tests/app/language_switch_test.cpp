/*
 * Tests the window's language switch. The startup language is taken from the system locale. After
 * a click on bLang, every caption and combo item listed in the window_captions tables must appear
 * in the other language, while the user's own choices, texts and check boxes must stay as they
 * were. The summary of the last run must follow the switch, and delete mode on the Update page
 * must be left. Qt's own translations must follow the switch too. Each test builds a WindowFixture
 * in a starting language and clicks bLang, which toggles between Russian and English.
 */
#include "shown_caption.h"
#include "window_captions.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QPushButton>

using namespace tally::app;

// Lets the enum be stored in QTest data columns and read back by QFETCH.
Q_DECLARE_METATYPE(InterfaceLanguage)

namespace {

// The combo boxes set to index 2 before the switch. Each one must still be at index 2 afterwards.
const char *const kItemLists[] = {"Ins_cbTypeCounter",     "Replace_cbTypeCounter",
                                  "Replace_cbRecursion",   "Update_cbRecursion",
                                  "Update_cbTypeCounterS", "Update_cbTypeCounterR"};

// For a page caption, reads the title of the tab holding the control. Otherwise it tries a label,
// then a button, passing their text through ::shownCaption, and falls back to a line edit's raw
// text.
QString shownCaption(WindowFixture &f, const CaptionRow &row) {
    QWidget *control = f.find(row.control);
    if (row.target == CaptionTarget::PageCaption) {
        auto *tabs = f.find<QTabWidget>("Tabs");
        return tabs->tabText(tabs->indexOf(control));
    }
    if (auto *label = qobject_cast<QLabel *>(control))
        return ::shownCaption(label->text());
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        return ::shownCaption(button->text());
    return qobject_cast<QLineEdit *>(control)->text();
}

} // namespace

class LanguageSwitchTest : public QObject {
    Q_OBJECT

private slots:
    void startupLanguageFollowsTheSystemLocale_data();
    void startupLanguageFollowsTheSystemLocale();
    void everyCaptionTakesTheNewLanguage_data();
    void everyCaptionTakesTheNewLanguage();
    void switchKeepsEveryFieldTheUserSet();
    void qtTextsFollowTheSwitch();
    void runSummaryFollowsTheSwitch();
    void switchLeavesDeleteMode();
};

void LanguageSwitchTest::startupLanguageFollowsTheSystemLocale_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<InterfaceLanguage>("language");
    // Both ru_RU and uk_UA start in Russian. be_BY, de_DE and the C locale start in English.
    QTest::newRow("Russian") << "ru_RU" << InterfaceLanguage::Russian;
    QTest::newRow("Ukrainian") << "uk_UA" << InterfaceLanguage::Russian;
    QTest::newRow("Belarusian") << "be_BY" << InterfaceLanguage::English;
    QTest::newRow("German") << "de_DE" << InterfaceLanguage::English;
    QTest::newRow("C") << "C" << InterfaceLanguage::English;
}

void LanguageSwitchTest::startupLanguageFollowsTheSystemLocale() {
    QFETCH(QString, locale);
    QFETCH(InterfaceLanguage, language);
    QCOMPARE(startupLanguage(QLocale(locale)), language);
}

void LanguageSwitchTest::everyCaptionTakesTheNewLanguage_data() {
    QTest::addColumn<InterfaceLanguage>("from");
    QTest::newRow("to English") << InterfaceLanguage::Russian;
    QTest::newRow("to Russian") << InterfaceLanguage::English;
}

void LanguageSwitchTest::everyCaptionTakesTheNewLanguage() {
    QFETCH(InterfaceLanguage, from);
    WindowFixture f(from);
    // The switch always goes to the other language. bLang then shows the name of the language a
    // further click would give, for example "Русский" once the window is in English.
    const InterfaceLanguage to = from == InterfaceLanguage::Russian ? InterfaceLanguage::English
                                                                    : InterfaceLanguage::Russian;
    f.button("bLang")->click();
    QCOMPARE(f.window().interfaceLanguage(), to);
    QCOMPARE(f.button("bLang")->text(),
             QString(to == InterfaceLanguage::Russian ? "English" : "Русский"));
    // Each row of the caption table must show its Russian or English text, whichever matches the
    // new language.
    for (const CaptionRow &row : window_captions::kCaptions)
        QCOMPARE(shownCaption(f, row), languageText(row.russian, row.english, to));
    for (const ItemsRow &row : window_captions::kItemLists) {
        auto *combo = f.find<QComboBox>(row.control);
        // Each listed combo must keep exactly three items, each renamed in place.
        QCOMPARE(combo->count(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(combo->itemText(i), languageText(row.russian[i], row.english[i], to));
    }
}

// The switch changes captions and default texts, and leaves delete mode; every choice, text
// and check box the user set stays.
void LanguageSwitchTest::switchKeepsEveryFieldTheUserSet() {
    WindowFixture f(InterfaceLanguage::Russian);
    // Page 3 is shown first, so the check below also proves that the switch keeps the current tab.
    f.showPage(3);
    for (const char *name : kItemLists)
        f.find<QComboBox>(name)->setCurrentIndex(2);
    f.setText("Ins_eAddText", "mine <s>");
    f.setText("Gen_eMainEdit", "template");
    f.setText("Ins_eFrom", "7");
    f.find<QCheckBox>("Ins_CheckReset")->setChecked(true);
    f.find<QCheckBox>("Update_CheckAddText")->setChecked(true);
    f.find<QCheckBox>("Replace_CheckAddText")->setChecked(true);
    f.setEditor("editor text");

    f.button("bLang")->click();
    for (const char *name : kItemLists)
        QCOMPARE(f.find<QComboBox>(name)->currentIndex(), 2);
    // Index 2 of this combo reads "Inversion" in English: the item was renamed and the selection
    // kept.
    QCOMPARE(f.find<QComboBox>("Ins_cbTypeCounter")->currentText(), QString("Inversion"));
    QCOMPARE(f.edit("Ins_eAddText")->text(), QString("mine <s>"));
    // A default the user left as it was speaks the new language.
    QCOMPARE(f.edit("Replace_eAddText")->text(), QString("text <s> text"));
    QCOMPARE(f.edit("Update_eAddText")->text(), QString("text <s> text"));
    QVERIFY(f.find<QCheckBox>("Update_CheckAddText")->isChecked());
    QVERIFY(f.find<QCheckBox>("Replace_CheckAddText")->isChecked());
    QVERIFY(f.find<QCheckBox>("Ins_CheckReset")->isChecked());
    QCOMPARE(f.edit("Gen_eMainEdit")->text(), QString("template"));
    QCOMPARE(f.edit("Ins_eFrom")->text(), QString("7"));
    QCOMPARE(f.find<QTabWidget>("Tabs")->currentIndex(), 3);
    QCOMPARE(f.editorText(), std::string("editor text"));

    // Switching back keeps the user's own text, and the untouched default returns to its Russian
    // wording.
    f.button("bLang")->click();
    QCOMPARE(f.edit("Ins_eAddText")->text(), QString("mine <s>"));
    QCOMPARE(f.edit("Replace_eAddText")->text(), QString("текст <s> текст"));
}

// Delete mode is the one check box the switch changes: it is left, with its caption and text
// back in the new language.
// The summary of the last run follows the switch while the status panel still shows it.
void LanguageSwitchTest::runSummaryFollowsTheSwitch() {
    WindowFixture f(InterfaceLanguage::English);
    f.setText("Gen_eMainEdit", "<c:1|3,1[-,1,1,1]>");
    f.button("Gen_bGeneration")->click();
    // The status is read only after the run has ended, so it holds the finished summary.
    QVERIFY(f.waitIdle());
    const QString english = f.status();
    f.button("bLang")->click();
    // The summary must change on the switch, and "Generated" must be gone. Switching back must
    // reproduce the English summary exactly.
    QVERIFY(f.status() != english);
    QVERIFY2(!f.status().contains("Generated"), qPrintable(f.status()));
    f.button("bLang")->click();
    QCOMPARE(f.status(), english);
}

void LanguageSwitchTest::switchLeavesDeleteMode() {
    WindowFixture f(InterfaceLanguage::Russian);
    f.showPage(3);
    // Turning delete mode on disables Update_CheckAddText. The switch must turn it off, restore
    // the English caption and default text, make the label black again and re-enable the check
    // box.
    f.button("Update_CheckDelete")->click();
    QVERIFY(!f.find("Update_CheckAddText")->isEnabled());
    f.button("bLang")->click();
    QVERIFY(!f.find<QCheckBox>("Update_CheckDelete")->isChecked());
    QCOMPARE(::shownCaption(f.find<QLabel>("Update_lAddText")->text()), QString("  Add text:"));
    QCOMPARE(f.edit("Update_eAddText")->text(), QString("text <s> text"));
    QCOMPARE(f.find<QLabel>("Update_lReplace")->palette().color(QPalette::WindowText),
             QColor(Qt::black));
    QVERIFY(f.find("Update_CheckAddText")->isEnabled());
}

// Qt's own texts (the file dialogs, the question boxes' buttons) follow the switch, where the
// system has Qt's translations.
void LanguageSwitchTest::qtTextsFollowTheSwitch() {
    // Without Qt's Russian translation file there is nothing to follow the switch, so the test is
    // skipped.
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_ru.qm"))
        QSKIP("Qt's Russian translation is not installed");
    WindowFixture f(InterfaceLanguage::Russian);
    // The "QPlatformTheme" context holds the texts of Qt's standard buttons. It reads Russian,
    // then English after one switch, then Russian again after the next.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Отмена"));
    f.button("bLang")->click();
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Cancel"));
    f.button("bLang")->click();
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Отмена"));
}

WINDOW_TEST_MAIN(LanguageSwitchTest)
#include "language_switch_test.moc"
