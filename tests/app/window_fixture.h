#pragma once

#include "app_setup.h"
#include "editor_view.h"
#include "error_box.h"
#include "file_actions.h"
#include "main_window.h"
#include "operation_control.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace tally::app;

// A shown main window in the chosen language, driven by its controls' object names.
class WindowFixture {
public:
    explicit WindowFixture(InterfaceLanguage language = InterfaceLanguage::English,
                           const QString &settingsFile = {})
        : m_window(std::make_unique<MainWindow>(settingsFile)) {
        m_window->show();
        if (m_window->interfaceLanguage() != language)
            button("bLang")->click();
    }

    MainWindow &window() { return *m_window; }

    template <class T = QWidget> T *find(const char *name) const {
        auto *widget = m_window->findChild<T *>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no control %s", name);
        return widget;
    }
    QAbstractButton *button(const char *name) const { return find<QAbstractButton>(name); }
    QLineEdit *edit(const char *name) const { return find<QLineEdit>(name); }
    EditorView *editor() const { return find<EditorView>("Editor"); }
    QString status() const { return find<QLabel>("BottomPanel")->text(); }

    void setText(const char *field, const QString &text) { edit(field)->setText(text); }
    void setEditor(const std::string &text) { editor()->setBytes(text); }
    std::string editorText() const { return editor()->bytes(); }
    void showPage(int page) { find<QTabWidget>("Tabs")->setCurrentIndex(page); }

    bool busy() const { return m_window->operationControl().isBusy(); }
    // Waits for the running operation to hand over its result or its failure.
    bool waitIdle(int timeoutMs = 10000) {
        return QTest::qWaitFor([this] { return !busy(); }, timeoutMs);
    }

    // The error box the window opened, or nothing.
    QMessageBox *errorBox() const {
        return m_window->findChild<QMessageBox *>(QString::fromLatin1(kErrorBoxName));
    }

private:
    std::unique_ptr<MainWindow> m_window;
};

// Answers the question that the next modal box asks with the button of this caption.
inline void answerNextQuestion(const QString &caption) {
    QTimer::singleShot(0, [caption] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible()) {
                for (QAbstractButton *button : box->buttons()) {
                    if (button->text() == caption)
                        return button->click();
                }
            }
        }
    });
}

// Waits for the end of a save that `started`: whether it wrote the text.
inline bool saveWritten(FileActions &files, bool started) {
    if (!started)
        return false;
    QSignalSpy finished(&files, &FileActions::saveFinished);
    return finished.wait(10000) && finished.first().first().toBool();
}

// The program's own setup, for every test program.
#define WINDOW_TEST_MAIN(TestClass)                                                                \
    int main(int argc, char **argv) {                                                              \
        QApplication application(argc, argv);                                                      \
        prepareApplication();                                                                      \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
