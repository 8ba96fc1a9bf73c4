#include "preview_panel.h"

#include "window_fonts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QTextEdit>
#include <QToolButton>

namespace {

constexpr int kHeaderHeight = 20;
constexpr int kBodyHeight = 130;

} // namespace

PreviewPanel::PreviewPanel(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PreviewPanel"));
    m_toggle = new QToolButton(this);
    m_toggle->setObjectName(QStringLiteral("bPreview"));
    m_toggle->setCheckable(true);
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

int PreviewPanel::placeAbove(int bottom, int width) {
    const int height = kHeaderHeight + (isOpen() ? kBodyHeight : 0);
    const int top = std::max(0, bottom - height);
    setGeometry(0, top, width, bottom - top);
    const int toggleWidth = m_toggle->sizeHint().width();
    m_toggle->setGeometry(2, 0, toggleWidth, kHeaderHeight);
    m_summary->setGeometry(toggleWidth + 8, 0, std::max(0, width - toggleWidth - 12),
                           kHeaderHeight);
    m_body->setGeometry(0, kHeaderHeight, width, std::max(0, bottom - top - kHeaderHeight));
    return top;
}

void PreviewPanel::setSummary(const QString &text, bool isError) {
    m_summary->setText(text);
    QPalette palette = m_summary->palette();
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
        emit languageChanged();
    }
    QWidget::changeEvent(event);
}
