// The encoding, byte-order mark and line ends a file is saved in or read again in: the Save
// menu's choices and the questions about characters an encoding cannot hold and about files
// that look binary.
#include "file_actions.h"

#include "confirmation_box.h"

#include "text_document.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

namespace tally::app {

using tally::files::LineEnds;
using tally::files::TextEncoding;
using tally::files::TextFormat;

namespace {

// Whether the encoding has a byte-order mark at all; this also decides whether the mark choice can
// be ticked.
bool hasMark(TextEncoding encoding) {
    return !tally::encoding::byteOrderMark(encoding).empty();
}

// UTF-16 and UTF-32 are told on reading only by their mark, so they get one.
TextFormat withEncoding(const TextFormat &format, TextEncoding encoding) {
    TextFormat result = format;
    result.encoding = encoding;
    // UTF-8 keeps a mark only if it already was UTF-8 with one: UTF-16 with its mark switched to
    // UTF-8 gives no mark.
    if (encoding == TextEncoding::Utf8)
        result.byteOrderMark = format.encoding == TextEncoding::Utf8 && format.byteOrderMark;
    else
        result.byteOrderMark = hasMark(encoding);
    return result;
}

} // namespace

void FileActions::buildEncodingMenus(QMenu &saveMenu) {
    m_saveWith = saveMenu.addMenu(QString());
    m_saveWith->setObjectName(QStringLiteral("SaveEncodingMenu"));
    m_reopenWith = saveMenu.addMenu(QString());
    m_reopenWith->setObjectName(QStringLiteral("ReopenEncodingMenu"));
    // Grouping makes the encoding choices exclusive, one ticked at a time.
    m_encodings = new QActionGroup(m_saveWith);
    // Each encoding gets a checkable save choice carrying its enum as int data, which
    // showFormatChoice compares against, and a plain choice in the reopen menu.
    for (const TextEncoding encoding : tally::encoding::kAllEncodings) {
        const QString name = tally::files::encodingName(encoding);
        QAction *choice = m_saveWith->addAction(name);
        choice->setCheckable(true);
        choice->setData(static_cast<int>(encoding));
        m_encodings->addAction(choice);
        // format() is read when the choice is clicked, so the byte-order mark and line ends chosen
        // before carry over.
        connect(choice, &QAction::triggered, this,
                [this, encoding] { chooseAndSave(withEncoding(format(), encoding)); });
        QAction *reopen = m_reopenWith->addAction(name);
        connect(reopen, &QAction::triggered, this, [this, encoding] { reopenWith(encoding); });
    }
    m_saveWith->addSeparator();
    m_mark = m_saveWith->addAction(QString());
    m_mark->setCheckable(true);
    // Only the mark changes; the encoding and line ends stay as chosen.
    connect(m_mark, &QAction::triggered, this, [this](bool marked) {
        TextFormat chosen = format();
        chosen.byteOrderMark = marked;
        chooseAndSave(chosen);
    });
    m_saveWith->addSeparator();
    m_lineEnds = new QActionGroup(m_saveWith);
    m_keptLineEnds = m_saveWith->addAction(QString());
    QAction *lf = m_saveWith->addAction(tally::files::lineEndsName(LineEnds::Lf));
    QAction *crlf = m_saveWith->addAction(tally::files::lineEndsName(LineEnds::Crlf));
    // LineEnds::None stands for the kept line ends, ticked whenever the format asks for no
    // conversion.
    for (const auto &[choice, ends] :
         {std::pair{m_keptLineEnds, LineEnds::None}, std::pair{lf, LineEnds::Lf},
          std::pair{crlf, LineEnds::Crlf}}) {
        choice->setCheckable(true);
        choice->setData(static_cast<int>(ends));
        m_lineEnds->addAction(choice);
        // The init-capture copies the structured binding, which a lambda cannot capture by name
        // before C++20.
        connect(choice, &QAction::triggered, this, [this, ends = ends] {
            TextFormat chosen = format();
            chosen.lineEnds = ends;
            chooseAndSave(chosen);
        });
    }
    // The ticks show the document's format from the start.
    showFormatChoice();
}

void FileActions::showFormatChoice() {
    const TextFormat shown = format();
    for (QAction *choice : m_encodings->actions())
        choice->setChecked(choice->data().toInt() == static_cast<int>(shown.encoding));
    m_mark->setChecked(shown.byteOrderMark);
    // Checked still shows the format's flag, but an encoding without a mark cannot take one.
    m_mark->setEnabled(hasMark(shown.encoding));
    // Only Lf and Crlf are conversions; any other value ticks the kept line ends.
    const bool converted = shown.lineEnds == LineEnds::Lf || shown.lineEnds == LineEnds::Crlf;
    for (QAction *choice : m_lineEnds->actions())
        choice->setChecked(converted ? choice->data().toInt() == static_cast<int>(shown.lineEnds)
                                     : choice == m_keptLineEnds);
    // Reading again needs a file to read.
    m_reopenWith->setEnabled(!filePath().isEmpty());
}

void FileActions::setEncoding(TextEncoding encoding) {
    setFormat(withEncoding(format(), encoding));
}

// The format is held by the document, not here; the menu is then brought back in line with it.
void FileActions::setFormat(const TextFormat &chosen) {
    m_document.setFormat(chosen);
    showFormatChoice();
}

// A choice in the menu is a save in that form; cancelled, the form stays chosen for the next.
void FileActions::chooseAndSave(const TextFormat &chosen) {
    // A click during a save is refused, and the ticks return to the format still in effect,
    // undoing the check the click made.
    if (isSaving())
        return showFormatChoice();
    // Set before the save, so a cancelled dialog or question leaves the form chosen for the next
    // save.
    setFormat(chosen);
    save();
}

void FileActions::reopenWith(TextEncoding encoding) {
    const QString path = filePath();
    // If the user chooses to save first, confirmDrop returns false and the lambda reruns
    // reopenWith after a successful save, through all these checks again.
    if (path.isEmpty() || isReading() || isSaving() || m_runBusy() ||
        !confirmDrop([this, encoding] { reopenWith(encoding); }))
        return;
    openFile(path, encoding);
}

bool FileActions::confirmUtf8Instead(const tally::files::FileError &error) {
    // Accepted, writeEnded writes again as UTF-8 without a mark and with the same line ends;
    // cancelled, the save ends unwritten.
    return confirmOrCancel(m_window, {QMessageBox::Warning, QStringLiteral("UnmappableQuestion"),
                                      error.message(), tr("Save as UTF-8"), QMessageBox::AcceptRole,
                                      tr("Cancel")});
}

bool FileActions::confirmBinary(const QString &path) {
    // Asked by takeReadResult for a read flagged binary; declined, the editor keeps its text.
    return confirmOrCancel(m_window,
                           {QMessageBox::Question, QStringLiteral("BinaryFileQuestion"),
                            tr("“%1” holds NUL bytes: it may not be a text. Open it anyway? Its "
                               "bytes are kept as they are.")
                                .arg(QDir::toNativeSeparators(path)),
                            tr("Open anyway"), QMessageBox::AcceptRole, tr("Cancel")});
}

} // namespace tally::app
