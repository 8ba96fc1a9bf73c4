#include "field_marker.h"

#include "code_point_offset.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTextCharFormat>

namespace tally::app {

namespace {

// A line edit takes formats for ranges of its text only through an input method event, whose
// ranges count from the caret; an event with no preedit text leaves the text as it is.
void sendFormats(QLineEdit &field, const QList<QInputMethodEvent::Attribute> &formats) {
    QInputMethodEvent event(QString(), formats);
    QCoreApplication::sendEvent(&field, &event);
}

} // namespace

void markFieldCharacters(QLineEdit &field, std::size_t begin, std::size_t end) {
    const QString text = field.text();
    const int from = utf16OffsetOf(text, begin);
    const int to = utf16OffsetOf(text, end);
    QTextCharFormat mark;
    mark.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    mark.setUnderlineColor(Qt::red);
    mark.setBackground(QColor(255, 220, 220));
    sendFormats(field,
                {QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat,
                                              from - field.cursorPosition(), to - from, mark)});
}

void clearFieldMarks(QLineEdit &field) {
    sendFormats(field, {});
}

} // namespace tally::app
