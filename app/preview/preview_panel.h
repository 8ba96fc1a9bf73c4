#pragma once

#include <QWidget>

class QLabel;
class QTextEdit;
class QToolButton;

namespace tally::app {

// The preview's place below the editor: a header that is always there, with the button that
// shows and hides the preview and a one-line summary, and the preview's lines under it.
class PreviewPanel : public QWidget {
    Q_OBJECT
public:
    explicit PreviewPanel(QWidget *parent = nullptr);

    bool isOpen() const;
    void setOpen(bool open);

    // The height of the header, which stays when the preview is closed.
    static int headerHeight();
    // The height the open panel takes at first: the header and some lines.
    static int openHeight();

    // How many whole lines the body shows when the panel is `panelHeight` high.
    int linesShownAt(int panelHeight) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    void setSummary(const QString &text, bool isError);
    void setBody(const QString &html);
    QString bodyText() const;

signals:
    void openChanged(bool open);
    void languageChanged();

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void retranslate();

    QToolButton *m_toggle = nullptr;
    QLabel *m_summary = nullptr;
    QTextEdit *m_body = nullptr;
};

} // namespace tally::app
