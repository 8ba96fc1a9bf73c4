// The help text, the examples and the quick-add dialog as the main window offers them.
#include "example_templates.h"
#include "help_texts.h"
#include "window_fixture.h"

#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace tally::app;

namespace {

// Lines as the editor counts them: a final line break starts no further line.
int helpLineCount(InterfaceLanguage language) {
    const QString help = helpText(language);
    // Counts line breaks and adds one for a last line without a break, so "a\nb\n" and "a\nb" both
    // give 2. This matches what the editor's line count is compared against.
    return int(help.count(QLatin1Char('\n'))) + (help.endsWith(QLatin1Char('\n')) ? 0 : 1);
}

} // namespace

// QTest::addColumn and QFETCH take the enum only once it is registered as a metatype.
Q_DECLARE_METATYPE(InterfaceLanguage)

class HelpAndDialogInWindowTest : public QObject {
    Q_OBJECT

private slots:
    void editorStartsWithTheHelpOfTheStartLanguage_data();
    void editorStartsWithTheHelpOfTheStartLanguage();
    void helpButtonLoadsTheCurrentLanguage_data();
    void helpButtonLoadsTheCurrentLanguage();
    void examplesCycleInTheCurrentLanguage();
    void addCountShowsTheDialogAndEnterAddsATag();
    void pageChangeAndEscHideTheDialog();
    void dialogFollowsTheWindow();
    void dialogLeavesTheFieldsInSight();
    void countingRowsExplainsABadFieldInTheInterfaceLanguage_data();
    void countingRowsExplainsABadFieldInTheInterfaceLanguage();
};

void HelpAndDialogInWindowTest::editorStartsWithTheHelpOfTheStartLanguage_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<InterfaceLanguage>("language");
    // Each row pairs the code stored in the settings file with the language the window must choose
    // from it.
    QTest::newRow("Russian") << "ru" << InterfaceLanguage::Russian;
    QTest::newRow("English") << "en" << InterfaceLanguage::English;
}

// The language kept from the last start decides, as the system's would; the help loaded at
// start is no edit, so the status panel stays empty.
void HelpAndDialogInWindowTest::editorStartsWithTheHelpOfTheStartLanguage() {
    QFETCH(QString, code);
    QFETCH(InterfaceLanguage, language);
    // The settings file lives in a temporary folder, so the test neither reads nor changes the
    // user's settings.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("settings.ini"));
    {
        // The inner scope destroys the QSettings object before the window opens, which writes the
        // value to the file in time to be read.
        QSettings settings(file, QSettings::IniFormat);
        settings.setValue(QStringLiteral("window/language"), code);
    }
    // The window reads its start language from the file whose path it is given.
    MainWindow window(file);
    window.show();
    QCOMPARE(window.interfaceLanguage(), language);
    auto *editor = window.findChild<EditorView *>(QStringLiteral("Editor"));
    QCOMPARE(QString::fromStdString(editor->bytes()), helpText(language));
    // The editor's line count must agree with helpLineCount, so the help's final line break adds
    // no empty line.
    QCOMPARE(editor->lineCountOfList(), helpLineCount(language));
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("BottomPanel"))->text(), QString());
}

void HelpAndDialogInWindowTest::helpButtonLoadsTheCurrentLanguage_data() {
    QTest::addColumn<InterfaceLanguage>("language");
    QTest::newRow("Russian") << InterfaceLanguage::Russian;
    QTest::newRow("English") << InterfaceLanguage::English;
}

void HelpAndDialogInWindowTest::helpButtonLoadsTheCurrentLanguage() {
    QFETCH(InterfaceLanguage, language);
    WindowFixture f(language);
    f.setEditor("a\nb\n");
    // Generating two rows first puts a known text in the editor, other than the help, for the help
    // to replace and for undo to bring back.
    f.setText("Gen_eCountString", "2");
    f.button("Gen_bGeneration")->click();
    QVERIFY(f.waitIdle());
    const std::string generated = "http://tallyline.example.org/pics/pic00333.jpg\n"
                                  "http://tallyline.example.org/pics/pic00366.jpg\n";
    QCOMPARE(f.editorText(), generated);

    f.button("bHelp")->click();
    QCOMPARE(QString::fromStdString(f.editorText()), helpText(language));
    // Loaded by the button, the help shows its line count in the status panel, unlike the help
    // loaded at start.
    QCOMPARE(f.status(), QString::number(helpLineCount(language)));
    // Undo brings back the text the help replaced.
    QVERIFY(f.button("bUndo")->isEnabled());
    f.button("bUndo")->click();
    QCOMPARE(f.editorText(), generated);
}

void HelpAndDialogInWindowTest::examplesCycleInTheCurrentLanguage() {
    WindowFixture f(InterfaceLanguage::English);
    f.setText("Gen_eCountString", "7");
    // The first four clicks show English templates 0 to 3, one per click.
    for (int i = 0; i < 4; ++i) {
        f.button("Gen_bExamples")->click();
        QCOMPARE(f.edit("Gen_eMainEdit")->text(), exampleTemplate(InterfaceLanguage::English, i));
    }
    f.button("bLang")->click(); // the switch does not reset the index
    // Clicks continue from index 4 after the switch, now in Russian. The click at
    // kExampleTemplateCount wraps to template 0 through the modulo.
    for (int i = 4; i <= kExampleTemplateCount; ++i) {
        f.button("Gen_bExamples")->click();
        QCOMPARE(f.edit("Gen_eMainEdit")->text(),
                 exampleTemplate(InterfaceLanguage::Russian, i % kExampleTemplateCount));
    }
    // Cycling the examples replaces only the template and leaves the count field as typed.
    QCOMPARE(f.edit("Gen_eCountString")->text(), QStringLiteral("7"));
}

void HelpAndDialogInWindowTest::addCountShowsTheDialogAndEnterAddsATag() {
    WindowFixture f(InterfaceLanguage::English);
    f.setText("Gen_eMainEdit", "ab");
    // With the cursor between "a" and "b", the tag confirmed by Enter lands between them. Enter
    // also sets the count field to 20.
    f.edit("Gen_eMainEdit")->setCursorPosition(1);
    f.button("Gen_bAddCount")->click();
    QVERIFY(f.window().quickAddShowing());
    // Return is sent to the template field while the dialog shows, and it confirms the dialog.
    QTest::keyClick(f.edit("Gen_eMainEdit"), Qt::Key_Return);
    QCOMPARE(f.edit("Gen_eMainEdit")->text(), QStringLiteral("a<c:1|20,1[-,1,1,1]>b"));
    QCOMPARE(f.edit("Gen_eCountString")->text(), QStringLiteral("20"));
    // Confirming the dialog starts no run.
    QVERIFY(!f.busy());
}

void HelpAndDialogInWindowTest::pageChangeAndEscHideTheDialog() {
    WindowFixture f(InterfaceLanguage::Russian);
    f.button("Gen_bAddCount")->click();
    QVERIFY(f.window().quickAddShowing());
    // Switching the page is enough to hide the dialog.
    f.showPage(1);
    QVERIFY(!f.window().quickAddShowing());
    f.showPage(0);
    f.setText("Gen_eMainEdit", "keep");
    f.button("Gen_bAddCount")->click();
    // Esc hides the dialog without inserting a tag, so the template keeps its text.
    QTest::keyClick(f.edit("Gen_eMainEdit"), Qt::Key_Escape);
    QVERIFY(!f.window().quickAddShowing());
    QCOMPARE(f.edit("Gen_eMainEdit")->text(), QStringLiteral("keep"));
}

void HelpAndDialogInWindowTest::dialogFollowsTheWindow() {
    WindowFixture f(InterfaceLanguage::English);
    f.button("Gen_bAddCount")->click();
    QWidget *dialog = f.find("QuickAdd");
    const QPoint before = dialog->pos();
    f.window().move(f.window().pos() + QPoint(40, 25));
    // QTRY_COMPARE retries, because the dialog follows the window's move only after the move
    // events are handled.
    QTRY_COMPARE(dialog->pos(), before + QPoint(40, 25));
}

// Add writes its estimate into the count field: the dialog stands below every field of the
// page, the count field and the template included.
void HelpAndDialogInWindowTest::dialogLeavesTheFieldsInSight() {
    WindowFixture f(InterfaceLanguage::English);
    f.button("Gen_bAddCount")->click();
    const QWidget *dialog = f.find("QuickAdd");
    // The dialog is compared by its own position, while each control is mapped to global
    // coordinates, so both rectangles are taken in screen coordinates.
    const QRect dialogOnScreen(dialog->pos(), dialog->size());
    for (const char *name :
         {"Gen_eCountString", "Gen_eMainEdit", "Gen_bCountingLines", "bHelp", "Gen_bGeneration"}) {
        const QWidget *control = f.find(name);
        const QRect onScreen(control->mapToGlobal(QPoint(0, 0)), control->size());
        QVERIFY2(!dialogOnScreen.intersects(onScreen), name);
    }
    const QPoint client = f.window().mapToGlobal(QPoint(0, 0));
    // Besides clearing the fields, the dialog is pinned at fixed offsets from the window's client
    // origin and from the editor's top.
    QCOMPARE(dialog->x(), client.x() + 9);
    QCOMPARE(dialog->y(), f.find("Editor")->mapToGlobal(QPoint(0, 0)).y() + 4);
}

void HelpAndDialogInWindowTest::countingRowsExplainsABadFieldInTheInterfaceLanguage_data() {
    QTest::addColumn<InterfaceLanguage>("language");
    QTest::addColumn<QString>("templateText");
    QTest::addColumn<QString>("message");
    // Character ranges are 1-based and inclusive, and they cover the whole tag. Here the tag
    // follows "a" and is 17 characters long, so it spans 2-18.
    QTest::newRow("empty from, Russian")
        << InterfaceLanguage::Russian << "a<c:|5,1[-,1,1,1]>"
        << QStringLiteral("Тег 1 (символы 2-18), поле \"от\": \"\" не целое число.");
    // This tag starts the template and is 18 characters long, so it spans 1-18.
    QTest::newRow("step 0, English") << InterfaceLanguage::English << "<c:1|5,0[-,1,1,1]>"
                                     << "Tag 1 (characters 1-18), field \"step\": \"0\" must "
                                        "not be 0.";
}

void HelpAndDialogInWindowTest::countingRowsExplainsABadFieldInTheInterfaceLanguage() {
    QFETCH(InterfaceLanguage, language);
    QFETCH(QString, templateText);
    QFETCH(QString, message);
    WindowFixture f(language);
    f.setText("Gen_eMainEdit", templateText);
    f.setText("Gen_eCountString", "33");
    f.button("Gen_bCountingLines")->click();
    // A failed count leaves the count field at what was typed.
    QCOMPARE(f.edit("Gen_eCountString")->text(), QStringLiteral("33"));
    QMessageBox *box = f.errorBox();
    QVERIFY(box);
    QCOMPARE(box->text(), message);
    box->close();
    // The tag at fault is marked in the template, as the preview marks it.
    const QRegularExpression tag(QStringLiteral("<c:[^>]*>"));
    // The regular expression takes the first tag of the template, the only tag in both rows, and
    // the selection must equal its text.
    QCOMPARE(f.edit("Gen_eMainEdit")->selectedText(), tag.match(templateText).captured());
}

QTEST_MAIN(HelpAndDialogInWindowTest)
#include "help_and_dialog_in_window_test.moc"
