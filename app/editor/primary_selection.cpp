#include "primary_selection.h"

#include "editor_view.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPointer>

namespace {

const QString kPlainText = QStringLiteral("text/plain");

// The editor's selection at the moment it is asked for.
class LazySelectionData : public QMimeData {
public:
    explicit LazySelectionData(EditorView *editor) : m_editor(editor) {}

    QStringList formats() const override {
        return hasSelection() ? QStringList{kPlainText} : QStringList{};
    }

protected:
    QVariant retrieveData(const QString &mimeType, QMetaType type) const override {
        if (mimeType != kPlainText || !hasSelection())
            return {};
        const std::string bytes = m_editor->selectedBytes();
        if (type.id() == QMetaType::QString)
            return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
        return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
    }

private:
    bool hasSelection() const {
        return m_editor && m_editor->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEMPTY) == 0;
    }

    QPointer<EditorView> m_editor;
};

} // namespace

void offerSelectionLazily(EditorView *editor) {
    QClipboard *clipboard = QApplication::clipboard();
    if (clipboard->supportsSelection())
        clipboard->setMimeData(new LazySelectionData(editor), QClipboard::Selection);
}
