// What the window keeps between starts: a round trip of every kind of field, the page, the
// language and the geometry; damaged and foreign files; the way back to the defaults.
#include "shown_caption.h"
#include "window_fixture.h"
#include "window_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>

using namespace tally::app;

// Lets InterfaceLanguage be held in a QVariant, which Qt needs before the type can be stored or
// compared as a variant.
Q_DECLARE_METATYPE(InterfaceLanguage)

namespace {

// A window on the settings file, shown and closed as the user would.
struct SettingsFile {
    // QTemporaryDir removes the folder and its contents when the struct goes out of scope, so
    // every test starts without a settings file.
    QTemporaryDir folder;
    // Declared after folder so that member initialisation creates the folder before filePath is
    // called on it; swapping the two lines would query an unconstructed QTemporaryDir.
    QString path = folder.filePath(QStringLiteral("settings.ini"));

    // WriteOnly truncates, so each call replaces what an earlier call wrote; a failed open is
    // recorded as a test failure but returns only from this helper.
    void write(const QByteArray &bytes) const {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file is closed and flushed when it leaves scope, so the bytes are on disk before a
        // window is built on the path.
        file.write(bytes);
    }
};

// Fields of every kind on every page, each away from its default.
struct SetField {
    // Object name of the control, looked up through the fixture.
    const char *name;
    // The kind follows the control: a string for a line edit, an int index for a combo box, a bool
    // for a check box, the same kinds that shownValue returns and setValue reads.
    QVariant value;
};

// The texts hold '=', ';', '#', '<', '|' and Cyrillic letters, all of which a round trip through
// the ini file has to keep unchanged.
const SetField kSetFields[] = {
    {"Gen_eMainEdit", QStringLiteral("x<c:1|3,1[-,1,1,1]>")},
    {"Gen_eCountString", QStringLiteral("3")},
    {"Gen_eTegCounter_Start", QStringLiteral("<n")},
    {"Gen_eTegCounter_End", QStringLiteral("}")},
    {"eTagAdd", QStringLiteral("<t>")},
    {"Ins_eAddText", QStringLiteral("мой <s> текст")},
    {"Ins_cbTypeCounter", 2},
    {"Ins_CheckReset", true},
    {"Replace_eSearch", QStringLiteral("a=b; c")},
    {"Replace_cbRecursion", 1},
    {"Replace_CheckAddText", true},
    {"Update_Find_eTo", QStringLiteral("-7")},
    {"Update_cbTypeCounterR", 1},
    {"Update_CheckAddText", true},
    {"Ins_CheckRegex", true},
    {"Replace_CheckRegex", true},
    {"Update_CheckRegex", true},
    {"Ins_eResetAt", QStringLiteral("#")},
    {"Update_CheckFindAny", true},
    {"Update_eResetAt", QStringLiteral("Глава")},
};

// Tries a line edit, then a combo box, and treats any other control as a check box, returning the
// same variant kinds kSetFields holds so that QCOMPARE on the QVariants matches.
QVariant shownValue(WindowFixture &f, const char *name) {
    QWidget *control = f.find(name);
    if (auto *field = qobject_cast<QLineEdit *>(control))
        return field->text();
    if (auto *list = qobject_cast<QComboBox *>(control))
        return list->currentIndex();
    return qobject_cast<QCheckBox *>(control)->isChecked();
}

// Same three-way dispatch as shownValue, converting the variant to the kind the control takes.
void setValue(WindowFixture &f, const char *name, const QVariant &value) {
    QWidget *control = f.find(name);
    if (auto *field = qobject_cast<QLineEdit *>(control))
        field->setText(value.toString());
    else if (auto *list = qobject_cast<QComboBox *>(control))
        list->setCurrentIndex(value.toInt());
    else
        qobject_cast<QCheckBox *>(control)->setChecked(value.toBool());
}

} // namespace

// Each slot makes its own SettingsFile, so no test sees a file left by another.
class WindowSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void everythingComesBack();
    void deleteModeComesBackWithItsCounts();
    void languageIsKeptOnlyOnceChosen();
    void unreadableFileMeansDefaults_data();
    void unreadableFileMeansDefaults();
    void unfitValuesBringTheDefault();
    void eachDamagedFileIsKept();
    void settingsThatCannotBeSavedAreSaid();
    void defaultsComeBack();
};

// One window sets every field and closes, which saves; a second window on the same path must then
// show every value, the page, the preview state and the geometry.
void WindowSettingsTest::everythingComesBack() {
    SettingsFile file;
    QRect geometry;
    bool preview = false;
    {
        // The inner scope destroys the first window before the second one reads the file.
        WindowFixture f(InterfaceLanguage::Russian, file.path);
        for (const SetField &field : kSetFields)
            setValue(f, field.name, field.value);
        // Page 2 is not the first page, which a fresh window shows, so seeing it again proves the
        // page was stored.
        f.showPage(2);
        // Toggling the current state makes the stored value differ from the default whatever that
        // default is.
        f.window().setPreviewVisible(!f.window().previewVisible());
        // Moved by 30 by 20 and resized to 900 by 500, away from the default size of 900 by 433.
        f.window().setGeometry(QRect(f.window().pos() + QPoint(30, 20), QSize(900, 500)));
        // Read back after setGeometry because the window system may adjust the request; the
        // comparison uses what the window really took.
        geometry = f.window().geometry();
        preview = f.window().previewVisible();
        f.window().close();
    }
    WindowFixture f(InterfaceLanguage::Russian, file.path);
    for (const SetField &field : kSetFields)
        QCOMPARE(shownValue(f, field.name), field.value);
    QCOMPARE(f.window().previewVisible(), preview);
    QCOMPARE(f.find<QTabWidget>("Tabs")->currentIndex(), 2);
    QCOMPARE(f.window().geometry(), geometry);
    // Any number comes back with the Find fields it leaves unused greyed.
    QVERIFY(!f.find("Update_Find_eFrom")->isEnabled());
}

void WindowSettingsTest::deleteModeComesBackWithItsCounts() {
    SettingsFile file;
    {
        WindowFixture f(InterfaceLanguage::English, file.path);
        // Delete mode also changes the caption of the add-text field and greys its check box; the
        // test checks that these follow the restored check state too, not only the box.
        f.button("Update_CheckDelete")->click();
        f.setText("Update_eAddText", "2 <s> 1");
        f.window().close();
    }
    WindowFixture f(InterfaceLanguage::English, file.path);
    QVERIFY(f.find<QCheckBox>("Update_CheckDelete")->isChecked());
    QCOMPARE(f.edit("Update_eAddText")->text(), QString("2 <s> 1"));
    // Compared through shownCaption rather than as the raw label text.
    QCOMPARE(shownCaption(f.find<QLabel>("Update_lAddText")->text()), QString("     Delete:"));
    QVERIFY(!f.find("Update_CheckAddText")->isEnabled());
}

// The system's language decides until the user switches; then the switch is kept.
void WindowSettingsTest::languageIsKeptOnlyOnceChosen() {
    SettingsFile file;
    {
        // Closing without touching the language button must leave no language stored.
        MainWindow window(file.path);
        window.close();
    }
    // An empty optional means no choice is stored and the system's language decides.
    QVERIFY(!WindowSettings(file.path).language());
    // The lambda destroys its window on return, after the close has saved and its language has
    // been read.
    const InterfaceLanguage chosen = [&] {
        MainWindow window(file.path);
        window.show();
        // One click switches away from whatever language the window started in, so the result is
        // read back rather than assumed.
        window.findChild<QAbstractButton *>(QStringLiteral("bLang"))->click();
        window.close();
        return window.interfaceLanguage();
    }();
    QCOMPARE(WindowSettings(file.path).language(), std::optional(chosen));
    MainWindow window(file.path);
    QCOMPARE(window.interfaceLanguage(), chosen);
}

void WindowSettingsTest::unreadableFileMeansDefaults_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("setAside"); // whether QSettings finds it damaged
    // The length is given explicitly because the bytes contain NULs, which would otherwise end the
    // literal early.
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe[[[=\0", 21)
                            << true;
    QTest::newRow("junk ending in an empty field")
        << QByteArray("\x01\x02junk\n==\n[Gen_Tab]\nGen_eCountString=\n") << true;
    // Each value has the wrong type or is out of range, but the file is valid ini, so QSettings
    // reads it without error and it is not set aside; every value must still fall back to its
    // default.
    QTest::newRow("wrong kinds") << QByteArray("[window]\npage=seven\nlanguage=Klingon\n"
                                               "geometry=@ByteArray(garbage)\n"
                                               "[Ins_Tab]\nIns_cbTypeCounter=99\n"
                                               "Ins_CheckReset=maybe\n"
                                               "[Update_Tab]\nUpdate_cbRecursion=-1\n")
                                 << false;
    // The section header is never closed and the last key has no value.
    QTest::newRow("cut off") << QByteArray("[window\npage=") << true;
    // Keys this program does not use; the rewritten file must not carry the Gen_Tab one back.
    QTest::newRow("foreign program") << QByteArray("[General]\nfoo=1\n[Gen_Tab]\nbar=2\n") << false;
}

// Nothing of it is used and nothing breaks; a file that cannot be read is kept aside as it
// was; closing writes a file the next start reads, without the junk.
void WindowSettingsTest::unreadableFileMeansDefaults() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, setAside);
    SettingsFile file;
    file.write(bytes);
    // Name under which the damaged file is expected beside the original.
    const QString damaged = file.path + ".damaged";
    {
        WindowFixture f(InterfaceLanguage::English, file.path);
        if (setAside) {
            QFile aside(damaged);
            // The copy set aside must be byte for byte what was written.
            QVERIFY(aside.open(QIODevice::ReadOnly));
            QCOMPARE(aside.readAll(), bytes);
        }
        QCOMPARE(QFile::exists(damaged), setAside);
        // A non-empty count shows the default came in, not the empty value of the second row.
        QVERIFY(!f.edit("Gen_eCountString")->text().isEmpty());
        QVERIFY(f.status().isEmpty());
        QCOMPARE(f.find<QTabWidget>("Tabs")->currentIndex(), 0);
        QCOMPARE(f.find<QComboBox>("Ins_cbTypeCounter")->currentIndex(), 0);
        QVERIFY(!f.find<QCheckBox>("Ins_CheckReset")->isChecked());
        QCOMPARE(f.find<QComboBox>("Update_cbRecursion")->currentIndex(), 0);
        // The default size, also expected after restoreDefaults.
        QCOMPARE(f.window().size(), QSize(900, 433));
        // A change made in this session shows that closing still writes a usable file after a
        // damaged read.
        f.setText("Gen_eCountString", "77");
        f.window().close();
    }
    // Reading the written file directly checks that it is well-formed ini.
    QSettings written(file.path, QSettings::IniFormat);
    QCOMPARE(written.status(), QSettings::NoError);
    for (const QString &key : written.allKeys())
        QVERIFY2(!key.startsWith("General") && !key.endsWith("/bar"), qPrintable(key));
    WindowFixture f(InterfaceLanguage::English, file.path);
    QCOMPARE(f.edit("Gen_eCountString")->text(), QString("77"));
}

// An empty or over-long stored text brings the field's default; an empty text is kept where
// the default is empty too.
// A file set aside before is never overwritten by the next damaged one.
void WindowSettingsTest::eachDamagedFileIsKept() {
    SettingsFile file;
    // Each is cut off, so each start sets its file aside.
    const QList<QByteArray> damaged{"[window\npage=", "[window\npage=2", "[window\npage=3"};
    // Only constructing each window reads the file and moves it aside; the next write then puts
    // the following damaged bytes at the same path.
    for (const QByteArray &bytes : damaged) {
        file.write(bytes);
        WindowFixture f(InterfaceLanguage::English, file.path);
    }
    // The first copy takes the plain suffix and later ones are numbered from 2, in the order they
    // were set aside.
    const QStringList asides{file.path + ".damaged", file.path + ".damaged.2",
                             file.path + ".damaged.3"};
    for (qsizetype i = 0; i < asides.size(); ++i) {
        QFile aside(asides[i]);
        QVERIFY(aside.open(QIODevice::ReadOnly));
        QCOMPARE(aside.readAll(), damaged[i]);
    }
}

// A folder that cannot hold the file loses the settings of this session: the window says so.
void WindowSettingsTest::settingsThatCannotBeSavedAreSaid() {
    SettingsFile file;
    // A plain file sits where the folder must be, so nothing can be created at path plus
    // /settings.ini.
    file.write("not a folder");
    WindowFixture f(InterfaceLanguage::English, file.path + "/settings.ini");
    QString said;
    // The zero-delay timer fires from the first event loop that runs after close() begins, which
    // is the message box's own loop while close waits on it; it reads the text and accepts the box
    // so close can return.
    QTimer::singleShot(0, [&said] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible()) {
                said = box->text();
                box->accept();
            }
        }
    });
    f.window().close();
    // Only the start is compared; the folder's path follows it in the message.
    QVERIFY2(said.startsWith("The settings could not be saved: the folder "), qPrintable(said));
}

void WindowSettingsTest::unfitValuesBringTheDefault() {
    SettingsFile file;
    QString defaultCount;
    QString defaultStartTag;
    {
        WindowFixture f(InterfaceLanguage::English, file.path);
        // Defaults are read from a fresh window instead of being written out in the test.
        defaultCount = f.edit("Gen_eCountString")->text();
        defaultStartTag = f.edit("Gen_eTegCounter_Start")->text();
        f.setText("Replace_eSearch", "");
        f.window().close();
    }
    {
        // QSettings writes its changes to disk on destruction, so the inner scope ends before the
        // next window reads the file.
        QSettings stored(file.path, QSettings::IniFormat);
        stored.setValue("Gen_Tab/Gen_eCountString", "");
        // A text of 100000 characters stands for an over-long stored value.
        stored.setValue("Gen_Tab/Gen_eTegCounter_Start", QString(100000, 'x'));
    }
    WindowFixture f(InterfaceLanguage::English, file.path);
    QCOMPARE(f.edit("Gen_eCountString")->text(), defaultCount);
    QCOMPARE(f.edit("Gen_eTegCounter_Start")->text(), defaultStartTag);
    QCOMPARE(f.edit("Replace_eSearch")->text(), QString());
}

void WindowSettingsTest::defaultsComeBack() {
    SettingsFile file;
    WindowFixture f(InterfaceLanguage::Russian, file.path);
    // Captured while the window still shows its defaults, before any field is changed.
    const QVariantMap before = [&] {
        QVariantMap values;
        for (const SetField &field : kSetFields)
            values.insert(field.name, shownValue(f, field.name));
        return values;
    }();
    for (const SetField &field : kSetFields)
        setValue(f, field.name, field.value);
    // Also switches the add-text caption and text, which restoreDefaults has to bring back.
    f.button("Update_CheckDelete")->click();
    f.showPage(3);
    f.window().resize(1000, 600);
    const bool defaultPreview = f.window().previewVisible();
    f.window().setPreviewVisible(!defaultPreview);
    // The editor's text is not a setting: it must survive restoreDefaults unchanged.
    f.setEditor("kept");

    f.window().restoreDefaults();
    // The checks below expect Russian default texts, so the language has to be Russian before they
    // run.
    f.button("bLang")->click(); // back to Russian whatever the system's language is
    if (f.window().interfaceLanguage() != InterfaceLanguage::Russian)
        f.button("bLang")->click();
    for (const SetField &field : kSetFields)
        QCOMPARE(shownValue(f, field.name), before.value(field.name));
    QVERIFY(!f.find<QCheckBox>("Update_CheckDelete")->isChecked());
    // The Russian default of the add-text field, back after delete mode was turned on.
    QCOMPARE(f.edit("Update_eAddText")->text(), QString("текст <s> текст"));
    QCOMPARE(f.find<QTabWidget>("Tabs")->currentIndex(), 0);
    QCOMPARE(f.window().size(), QSize(900, 433));
    QCOMPARE(f.window().previewVisible(), defaultPreview);
    QCOMPARE(f.editorText(), std::string("kept"));
}

WINDOW_TEST_MAIN(WindowSettingsTest)
#include "window_settings_test.moc"
