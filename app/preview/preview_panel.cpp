/*
 * Builds the preview panel by hand: a checkable tool button and a summary label in a fixed header,
 * and a read-only text body below it, all placed in resizeEvent rather than by a layout. The
 * button's checked state is the open state. Toggling it hides or shows the body, caps the panel at
 * the header's height when closed, and emits openChanged. sizeHint and minimumSizeHint follow the
 * open state, so the parent's layout gets a header-only height when the panel is closed. A
 * language change retranslates the button and emits languageChanged so the text can be drawn
 * again.
 */
#include "preview_panel.h"

#include "window_fonts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QTextEdit>
#include <QToolButton>

namespace tally::app {

namespace {

constexpr int kHeaderHeight = 20;
constexpr int kBodyHeight = 130;

} // namespace

PreviewPanel::PreviewPanel(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PreviewPanel"));
    m_toggle = new QToolButton(this);
    m_toggle->setObjectName(QStringLiteral("bPreview"));
    m_toggle->setCheckable(true);
    // The panel starts open. This is set before the connect below, so the lambda does not run for
    // it and no openChanged is emitted.
    m_toggle->setChecked(true);
    m_toggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_toggle->setAutoRaise(true);
    m_toggle->setArrowType(Qt::DownArrow);

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("lPreviewSummary"));
    m_summary->setTextFormat(Qt::PlainText);

    m_body = new QTextEdit(this);
    m_body->setObjectName(QStringLiteral("PreviewText"));
    m_body->setReadOnly(true);
    m_body->setLineWrapMode(QTextEdit::NoWrap);
    // Before and after lines stand one under the other, character for character.
    QFont lines = editorFont();
    lines.setFamily(QStringLiteral("Liberation Mono"));
    m_body->setFont(lines);
    m_body->setFocusPolicy(Qt::NoFocus);

    connect(m_toggle, &QToolButton::toggled, this, [this](bool open) {
        m_toggle->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
        m_body->setVisible(open);
        // Closed, the maximum height pins the panel to its header; updateGeometry tells the
        // parent's layout that the hints changed.
        setMaximumHeight(open ? QWIDGETSIZE_MAX : kHeaderHeight);
        updateGeometry();
        emit openChanged(open);
    });
    retranslate();
}

bool PreviewPanel::isOpen() const {
    return m_toggle->isChecked();
}

void PreviewPanel::setOpen(bool open) {
    m_toggle->setChecked(open);
}

int PreviewPanel::headerHeight() {
    return kHeaderHeight;
}

int PreviewPanel::openHeight() {
    return kHeaderHeight + kBodyHeight;
}

int PreviewPanel::linesShownAt(int panelHeight) const {
    // The chrome is what the frame and any scroll bar take from the body beyond its viewport.
    // Example: a panel 150 high, a chrome of 4 and a line spacing of 16 give (150 - 20 - 4) / 16 =
    // 7 lines.
    const int chrome = m_body->height() - m_body->viewport()->height();
    return std::max(0, panelHeight - kHeaderHeight - chrome) / m_body->fontMetrics().lineSpacing();
}

QSize PreviewPanel::sizeHint() const {
    return {QWidget::sizeHint().width(), isOpen() ? openHeight() : kHeaderHeight};
}

// Open, it keeps the header and two lines; closed, the header alone.
QSize PreviewPanel::minimumSizeHint() const {
    const int lines =
        isOpen() ? 2 * m_body->fontMetrics().lineSpacing() + 2 * m_body->frameWidth() : 0;
    return {0, kHeaderHeight + lines};
}

void PreviewPanel::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    const int toggleWidth = m_toggle->sizeHint().width();
    // The button sits 2 pixels in, and the summary starts 8 pixels after the button and ends 4
    // before the right edge. The body fills everything below the header, and std::max keeps sizes
    // from going negative in a tiny panel.
    m_toggle->setGeometry(2, 0, toggleWidth, kHeaderHeight);
    m_summary->setGeometry(toggleWidth + 8, 0, std::max(0, width() - toggleWidth - 12),
                           kHeaderHeight);
    m_body->setGeometry(0, kHeaderHeight, width(), std::max(0, height() - kHeaderHeight));
}

void PreviewPanel::setSummary(const QString &text, bool isError) {
    m_summary->setText(text);
    QPalette palette = m_summary->palette();
    // Errors show in a darkened red; otherwise the widget's own text colour is put back, so an
    // earlier error colour does not linger.
    palette.setColor(QPalette::WindowText, isError
                                               ? QColor(Qt::red).darker(130)
                                               : QWidget::palette().color(QPalette::WindowText));
    m_summary->setPalette(palette);
}

void PreviewPanel::setBody(const QString &html) {
    m_body->setHtml(html);
}

QString PreviewPanel::bodyText() const {
    return m_body->toPlainText();
}

void PreviewPanel::retranslate() {
    m_toggle->setText(tr("Preview"));
    m_toggle->setToolTip(tr("Show or hide the preview"));
}

void PreviewPanel::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // Emitted after retranslating, so a listener such as LivePreview can render the summary
        // and body again in the new language.
        emit languageChanged();
    }
    QWidget::changeEvent(event);
}

} // namespace tally::app
