#include "shown_caption.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QPushButton>

#include <functional>

using namespace tally::app;

namespace {

// Scintilla gives the left edge and the line top of the character at that byte. Moving one pixel
// right and three down puts the point inside that character's cell, near its left edge, so a click
// there sets the caret to that byte, as clickInTheFirstLinePicksThePosition checks.
QPoint pointOfByte(EditorView *editor, long bytePosition) {
    const int x = static_cast<int>(
        editor->SendScintilla(QsciScintilla::SCI_POINTXFROMPOSITION, 0UL, bytePosition));
    const int y = static_cast<int>(
        editor->SendScintilla(QsciScintilla::SCI_POINTYFROMPOSITION, 0UL, bytePosition));
    return {x + 1, y + 3};
}

// The caret as a byte offset, so each Cyrillic letter before it counts two.
long caretByte(EditorView *editor) {
    return editor->SendScintilla(QsciScintilla::SCI_GETCURRENTPOS);
}

// The label's text colour as its palette holds it, which is where the hover red and the
// delete-mode red are looked for.
QColor textColor(const QWidget *widget) {
    return widget->palette().color(QPalette::WindowText);
}

// A stand-in for the quick-add dialog: a window with an add button that counts its clicks.
struct QuickAddStandIn {
    QWidget dialog;
    // A child of dialog, so the dialog owns it and deletes it; the constructor gives it the object
    // name Q_bAdd.
    QPushButton *add = new QPushButton(&dialog);
    // Rises by one on each click of add; tests compare it to show whether Return went to the
    // dialog.
    int adds = 0;

    QuickAddStandIn() {
        add->setObjectName("Q_bAdd");
        QObject::connect(add, &QPushButton::clicked, [this] { ++adds; });
    }
};

} // namespace

class EditorConveniencesTest : public QObject {
    Q_OBJECT

public slots:
    // Registered as the http handler in linkOpensTheWebAddress, so QDesktopServices::openUrl hands
    // the address here instead of opening it.
    void openUrl(const QUrl &url) { m_opened.append(url); }

private slots:
    void theEditorIsAPlainAccessibleWhileNoOneListens();
    void linkOpensTheWebAddress();
    void clickInTheFirstLinePicksThePosition_data();
    void clickInTheFirstLinePicksThePosition();
    void arrowPlacesTheCaret_data();
    void arrowPlacesTheCaret();
    void arrowTurnsRedUnderTheMouse();
    void swapLabelsExchangeFromAndTo();
    void viceVersaSwapsTheTwoCounters();
    void selectionFillsTheSearchFieldOnTheReplacePageOnly();
    void ctrlASelectsEverythingAndTypesNothing();
    void enterAndEscInTheTemplateField();
    void enterInTheCountFieldStartsGenerate();
    void doubleClickSelectsTheWholeField();
    void afterTextSwitchesPositionAndSkip();
    void deleteModeTurnsTheAddTextIntoCounts();

private:
    // Addresses received by openUrl, in the order they came.
    QList<QUrl> m_opened;
};

void EditorConveniencesTest::linkOpensTheWebAddress() {
    WindowFixture f;
    // From here until unsetUrlHandler, any http address the window opens arrives at openUrl.
    QDesktopServices::setUrlHandler("http", this, "openUrl");
    QWidget *link = f.find("lLinkToSite");
    QCOMPARE(qobject_cast<QLabel *>(link)->text(), QString("tallyline.example.org"));
    // A single click must open nothing; only the double-click opens the address, and exactly once.
    QTest::mouseClick(link, Qt::LeftButton);
    QVERIFY(m_opened.isEmpty());
    QTest::mouseDClick(link, Qt::LeftButton);
    QCOMPARE(m_opened, QList<QUrl>{QUrl("http://tallyline.example.org")});
    // Removed so that no later opening of an http address calls into this object.
    QDesktopServices::unsetUrlHandler("http");
}

// The position is the 1-based character after the clicked spot: byte 5 of abcdef gives 6, its end
// gives 7 and an empty editor gives 1. A click on the second line or on the Generate page leaves
// "keep" alone.
void EditorConveniencesTest::clickInTheFirstLinePicksThePosition_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("clickedByte");
    QTest::addColumn<QString>("position");
    QTest::newRow("after the fifth character") << 1 << QByteArray("abcdef\nxy") << 5 << "6";
    QTest::newRow("after the last character") << 1 << QByteArray("abcdef\nxy") << 6 << "7";
    QTest::newRow("second line") << 1 << QByteArray("abcdef\nxy") << 8 << "keep";
    QTest::newRow("empty editor") << 1 << QByteArray() << 0 << "1";
    // Positions count characters: each Cyrillic letter is two bytes.
    QTest::newRow("Cyrillic, Replace page") << 2 << QByteArray("абвгде\n") << 10 << "6";
    QTest::newRow("Update page") << 3 << QByteArray("abcdef") << 2 << "3";
    QTest::newRow("Generate page") << 0 << QByteArray("abcdef") << 2 << "keep";
}

void EditorConveniencesTest::clickInTheFirstLinePicksThePosition() {
    QFETCH(int, page);
    QFETCH(QByteArray, text);
    QFETCH(int, clickedByte);
    QFETCH(QString, position);

    WindowFixture f;
    // Indexed by page. The Generate page has no position field, so the Insert page's field is
    // watched to show that a click there changes nothing.
    const char *const fields[] = {"Ins_ePosition", "Ins_ePosition", "Replace_ePosition",
                                  "Update_ePosition"};
    f.showPage(page);
    // The field starts as "keep", so a row can show that the click left it untouched.
    f.setText(fields[page], "keep");
    f.setEditor(text.toStdString());
    QuickAddStandIn quickAdd;
    f.window().setQuickAddDialog(&quickAdd.dialog, quickAdd.add);
    quickAdd.dialog.show();

    EditorView *editor = f.editor();
    QTest::mouseClick(editor->viewport(), Qt::LeftButton, {}, pointOfByte(editor, clickedByte));
    // The click has to land on the wanted byte first, else the position check would test another
    // spot.
    QCOMPARE(caretByte(editor), long(clickedByte));
    QCOMPARE(f.edit(fields[page])->text(), position);
    QVERIFY(!quickAdd.dialog.isVisible());
}

// The first line is six Cyrillic letters, twelve bytes, and the caret starts at its end, byte 12.
// Positions 3 and 1 move it to bytes 4 and 0; positions 6, 7 and 0 leave it at 12.
void EditorConveniencesTest::arrowPlacesTheCaret_data() {
    QTest::addColumn<QString>("position");
    QTest::addColumn<long>("caret");
    QTest::newRow("third character") << "3" << 4L; // two Cyrillic letters before it
    QTest::newRow("first character") << "1" << 0L;
    QTest::newRow("last character stays") << "6" << 12L;
    QTest::newRow("past the end stays") << "7" << 12L;
    QTest::newRow("zero stays") << "0" << 12L;
}

void EditorConveniencesTest::arrowPlacesTheCaret() {
    QFETCH(QString, position);
    QFETCH(long, caret);

    WindowFixture f;
    f.showPage(1);
    f.setEditor("абвгде\nsecond");
    // Starting at byte 12 lets a row that expects 12 show that the caret did not move.
    f.editor()->SendScintilla(QsciScintilla::SCI_GOTOPOS, 12UL);
    f.setText("Ins_ePosition", position);
    QTest::mouseClick(f.find("Ins_lArrow"), Qt::LeftButton);
    QCOMPARE(caretByte(f.editor()), caret);
    // No row, not even position 0 or 7, may open an error box.
    QVERIFY(!f.errorBox());
}

void EditorConveniencesTest::arrowTurnsRedUnderTheMouse() {
    // A Russian window, so the error text below is compared in Russian.
    WindowFixture f(InterfaceLanguage::Russian);
    f.showPage(3);
    QWidget *arrow = f.find("Update_lArrow");
    // An enter event sent straight to the label stands for the mouse moving onto it; the leave
    // event afterwards must turn it back to black.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(arrow, &enter);
    QCOMPARE(textColor(arrow), QColor(Qt::red));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(arrow, &leave);
    QCOMPARE(textColor(arrow), QColor(Qt::black));

    // A position that is no number is reported; the caret stays.
    f.setEditor("abcdef");
    f.editor()->SendScintilla(QsciScintilla::SCI_GOTOPOS, 4UL);
    // x2 is no integer, so clicking the arrow reports it in an error box that names the field, and
    // the caret stays at byte 4.
    f.setText("Update_ePosition", "x2");
    QTest::mouseClick(arrow, Qt::LeftButton);
    QVERIFY(f.errorBox());
    QCOMPARE(f.errorBox()->text(), QString("Поле \"Поиск с позиции\": \"x2\" не целое число."));
    QCOMPARE(caretByte(f.editor()), 4L);
}

// A swap sign exchanges its From and To on a click, on a double-click (once, as the sign
// always did) and on Space, since Tab reaches it.
void EditorConveniencesTest::swapLabelsExchangeFromAndTo() {
    WindowFixture f;
    struct Case {
        const char *sign;
        const char *from;
        const char *to;
    };
    const Case cases[] = {
        {"Ins_lTo", "Ins_eFrom", "Ins_eTo"},
        {"Replace_lTo", "Replace_eFrom", "Replace_eTo"},
        {"Update_Find_lTo", "Update_Find_eFrom", "Update_Find_eTo"},
        {"Update_Replace_lTo", "Update_Replace_eFrom", "Update_Replace_eTo"},
    };
    // Sets From to 1 and To to 20, applies one way of pressing and checks that the values ended
    // exchanged; an even number of exchanges would leave them as they began and fail.
    const auto swapsOnce = [&](const Case &c, const std::function<void(QWidget *)> &press) {
        f.setText(c.from, "1");
        f.setText(c.to, "20");
        press(f.find(c.sign));
        return f.edit(c.from)->text() == "20" && f.edit(c.to)->text() == "1";
    };
    for (const Case &c : cases) {
        // Insert's sign is on page 1, Replace's on page 2, and both Update pairs on page 3.
        f.showPage(QByteArray(c.sign).startsWith("Ins") ? 1 : c.sign[0] == 'R' ? 2 : 3);
        QVERIFY2(swapsOnce(c, [](QWidget *sign) { QTest::mouseClick(sign, Qt::LeftButton); }),
                 c.sign);
        // As the X server delivers it: a click, then a press that is also a double-click.
        QVERIFY2(swapsOnce(c,
                           [](QWidget *sign) {
                               // The click and the double-click together must give one net
                               // exchange: if each swapped, the values would return and the check
                               // would fail.
                               QTest::mouseClick(sign, Qt::LeftButton);
                               QTest::mousePress(sign, Qt::LeftButton);
                               QTest::mouseDClick(sign, Qt::LeftButton);
                               QTest::mouseRelease(sign, Qt::LeftButton);
                           }),
                 c.sign);
        QVERIFY2(swapsOnce(c,
                           [](QWidget *sign) {
                               // The sign needs focus before Space reaches it.
                               sign->setFocus();
                               QTest::keyClick(sign, Qt::Key_Space);
                           }),
                 c.sign);
    }
}

void EditorConveniencesTest::viceVersaSwapsTheTwoCounters() {
    WindowFixture f;
    f.showPage(3);
    // Five Find fields paired by index with five Replace fields; each gets its own text, so a
    // wrong pairing shows.
    const char *const findFields[] = {"Update_Find_eFrom", "Update_Find_eTo", "Update_Find_eStep",
                                      "Update_eZerosS", "Update_eRepeatS"};
    const char *const replaceFields[] = {"Update_Replace_eFrom", "Update_Replace_eTo",
                                         "Update_Replace_eStep", "Update_eZeros",
                                         "Update_eRepeatR"};
    for (int i = 0; i < 5; ++i) {
        f.setText(findFields[i], QString("f%1").arg(i));
        f.setText(replaceFields[i], QString("r%1").arg(i));
    }
    // Only the Find counter type is moved. After the swap, Find must show Replace's old index 0
    // and Replace must show 2.
    f.find<QComboBox>("Update_cbTypeCounterS")->setCurrentIndex(2);
    f.setText("Update_ePosition", "5");

    f.button("Update_bViceVersa")->click();
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(f.edit(findFields[i])->text(), QString("r%1").arg(i));
        QCOMPARE(f.edit(replaceFields[i])->text(), QString("f%1").arg(i));
    }
    QCOMPARE(f.find<QComboBox>("Update_cbTypeCounterS")->currentIndex(), 0);
    QCOMPARE(f.find<QComboBox>("Update_cbTypeCounterR")->currentIndex(), 2);
    // The position field is not part of the swap and keeps 5.
    QCOMPARE(f.edit("Update_ePosition")->text(), QString("5"));

    // A second press swaps back, restoring the Find side and its counter type.
    f.button("Update_bViceVersa")->click();
    for (int i = 0; i < 5; ++i)
        QCOMPARE(f.edit(findFields[i])->text(), QString("f%1").arg(i));
    QCOMPARE(f.find<QComboBox>("Update_cbTypeCounterS")->currentIndex(), 2);
}

void EditorConveniencesTest::selectionFillsTheSearchFieldOnTheReplacePageOnly() {
    WindowFixture f;
    // A drag from byte 4 to byte 9 covers the three characters двa; "three" starts after eight
    // characters.
    f.setEditor("one двa three");
    EditorView *editor = f.editor();
    QWidget *viewport = editor->viewport();
    // The move is built by hand because it must carry the held left button; the press before it
    // and the release after it make it a drag.
    const auto dragOver = [&](long from, long to) {
        QTest::mousePress(viewport, Qt::LeftButton, {}, pointOfByte(editor, from));
        QMouseEvent move(QEvent::MouseMove, pointOfByte(editor, to),
                         viewport->mapToGlobal(pointOfByte(editor, to)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &move);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, pointOfByte(editor, to));
    };

    f.showPage(1);
    dragOver(4, 9);
    // On the Insert page a selection leaves the Replace search field empty.
    QCOMPARE(f.edit("Replace_eSearch")->text(), QString());

    f.showPage(2);
    dragOver(4, 9);
    QCOMPARE(f.edit("Replace_eSearch")->text(), QString("двa"));

    // Shift with the cursor keys.
    editor->SendScintilla(QsciScintilla::SCI_GOTOPOS, 0UL);
    QTest::keyClick(editor, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(editor, Qt::Key_Right, Qt::ShiftModifier);
    // Two Shift+Right presses from byte 0 select "on", which the field then holds.
    QCOMPARE(f.edit("Replace_eSearch")->text(), QString("on"));

    // An empty selection leaves the field alone.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, pointOfByte(editor, 2));
    // A plain click empties the selection, and the field keeps the last selected text.
    QCOMPARE(f.edit("Replace_eSearch")->text(), QString("on"));

    // A double-click on a word, as the X server delivers it: the word goes into the search
    // field and its start into the position, so the search finds it.
    const QPoint inWord = pointOfByte(editor, 12);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, inWord);
    QTest::mousePress(viewport, Qt::LeftButton, {}, inWord);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, inWord);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, inWord);
    QCOMPARE(f.edit("Replace_eSearch")->text(), QString("three"));
    // Position 9 is the 1-based character where "three" starts: "one", a space, двa and another
    // space come before it.
    QCOMPARE(f.edit("Replace_ePosition")->text(), QString("9"));
}

void EditorConveniencesTest::ctrlASelectsEverythingAndTypesNothing() {
    WindowFixture f;
    f.setEditor("abc\nd");
    // The caret sits inside the text first, so Ctrl+A has to select from byte 0 to the end; had an
    // "a" been typed, the text would differ.
    f.editor()->SendScintilla(QsciScintilla::SCI_GOTOPOS, 2UL);
    QTest::keyClick(f.editor(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(f.editorText(), std::string("abc\nd"));
    QCOMPARE(f.editor()->selectedBytes(), std::string("abc\nd"));
}

void EditorConveniencesTest::enterAndEscInTheTemplateField() {
    WindowFixture f;
    QLineEdit *field = f.edit("Gen_eMainEdit");
    QuickAddStandIn quickAdd;
    f.window().setQuickAddDialog(&quickAdd.dialog, quickAdd.add);

    // While the quick-add dialog is shown, Return in the template field clicks the dialog's add
    // button and starts no run.
    quickAdd.dialog.show();
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(quickAdd.adds, 1);
    QVERIFY(!f.busy());
    // Escape with the dialog open hides it and leaves the shown template in the field.
    QTest::keyClick(field, Qt::Key_Escape);
    QVERIFY(!quickAdd.dialog.isVisible());
    QCOMPARE(field->text(),
             QString("http://tallyline.example.org/pics/pic<c:333|762,33[-,1,1,5]>.jpg"));

    // With the dialog hidden, Escape empties the field.
    QTest::keyClick(field, Qt::Key_Escape);
    QCOMPARE(field->text(), QString());

    field->setText("<c:1|2,1[-,1,1,1]>");
    // The keypad Enter now starts Generate. The run may already be over when checked, so the
    // status "2 - Generated" counts in place of busy, and adds staying 1 shows that this Enter did
    // not go to the dialog.
    QTest::keyClick(field, Qt::Key_Enter);
    QVERIFY(f.busy() || f.status() == "2 - Generated");
    QVERIFY(f.waitIdle());
    QCOMPARE(f.editorText(), std::string("1\n2\n"));
    QCOMPARE(quickAdd.adds, 1);
}

void EditorConveniencesTest::enterInTheCountFieldStartsGenerate() {
    WindowFixture f;
    f.setText("Gen_eMainEdit", "<c:1|9,1[-,1,1,1]>");
    f.setText("Gen_eCountString", "3");
    // Return in the count field generates with that count: three lines from a template that counts
    // 1 to 9.
    QTest::keyClick(f.edit("Gen_eCountString"), Qt::Key_Return);
    QVERIFY(f.waitIdle());
    QCOMPARE(f.editorText(), std::string("1\n2\n3\n"));
}

void EditorConveniencesTest::doubleClickSelectsTheWholeField() {
    WindowFixture f;
    for (const char *name : {"Gen_eMainEdit", "Replace_eSearch", "Ins_eAddText", "Replace_eAddText",
                             "Update_eAddText"}) {
        f.showPage(name[0] == 'G' ? 0 : name[0] == 'I' ? 1 : name[0] == 'R' ? 2 : 3);
        QLineEdit *field = f.edit(name);
        field->setText("two words.here");
        // A double-click near the field's start, inside "two", must select the whole text, across
        // the space and the dot, not one word.
        QTest::mouseDClick(field, Qt::LeftButton, {}, QPoint(6, field->height() / 2));
        QCOMPARE(field->selectedText(), field->text());
    }
}

void EditorConveniencesTest::afterTextSwitchesPositionAndSkip() {
    WindowFixture f;
    f.showPage(1);
    // Typing in the after-text field disables the position field and enables start-from; emptying
    // it switches them back.
    QTest::keyClicks(f.edit("Ins_eWithText"), "x");
    QVERIFY(!f.edit("Ins_ePosition")->isEnabled());
    QVERIFY(f.edit("Ins_eStartFrom")->isEnabled());
    f.setText("Ins_eWithText", "");
    QVERIFY(f.edit("Ins_ePosition")->isEnabled());
    QVERIFY(!f.edit("Ins_eStartFrom")->isEnabled());
}

void EditorConveniencesTest::deleteModeTurnsTheAddTextIntoCounts() {
    WindowFixture f(InterfaceLanguage::Russian);
    f.showPage(3);
    auto *addEnabled = f.find<QCheckBox>("Update_CheckAddText");
    // The add-text check box is on before delete mode, to show that delete mode clears it.
    addEnabled->setChecked(true);
    f.button("Update_CheckDelete")->click();
    // Delete mode relabels the add text as a deletion, colours both labels red and puts 0 on each
    // side in the add text; the check box is cleared and disabled.
    QCOMPARE(shownCaption(f.find<QLabel>("Update_lAddText")->text()), QString("  Удалить:"));
    QCOMPARE(textColor(f.find("Update_lAddText")), QColor(Qt::red));
    QCOMPARE(textColor(f.find("Update_lReplace")), QColor(Qt::red));
    QCOMPARE(f.edit("Update_eAddText")->text(), QString("0 <s> 0"));
    QVERIFY(!addEnabled->isChecked());
    QVERIFY(!addEnabled->isEnabled());

    // Leaving delete mode restores the caption, the colour and the default add text. The check box
    // becomes usable again but stays off instead of returning to its earlier state.
    f.button("Update_CheckDelete")->click();
    QCOMPARE(shownCaption(f.find<QLabel>("Update_lAddText")->text()), QString("Добавить:"));
    QCOMPARE(textColor(f.find("Update_lReplace")), QColor(Qt::black));
    QCOMPARE(f.edit("Update_eAddText")->text(), QString("текст <s> текст"));
    QVERIFY(addEnabled->isEnabled());
    QVERIFY(!addEnabled->isChecked());
}

WINDOW_TEST_MAIN(EditorConveniencesTest)
// QScintilla's own accessible counts the characters up to the caret at every caret move:
// seconds of a frozen window far into a large text, whether anyone listens or not.
void EditorConveniencesTest::theEditorIsAPlainAccessibleWhileNoOneListens() {
    // Accessibility must be off, since the test checks what the editor offers while no client
    // listens.
    QVERIFY(!QAccessible::isActive());
    WindowFixture f(InterfaceLanguage::English);
    QAccessibleInterface *editor = QAccessible::queryAccessibleInterface(f.editor());
    QVERIFY(editor);
    // Without a text interface the editor answers no text queries through accessibility; it still
    // reports its role and a name equal to the widget's accessible name.
    QVERIFY(!editor->textInterface());
    QCOMPARE(editor->role(), QAccessible::EditableText);
    QCOMPARE(editor->text(QAccessible::Name), f.editor()->accessibleName());
}

#include "editor_conveniences_test.moc"
