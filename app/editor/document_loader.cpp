/*
 * Builds an editor document away from the editor through a Scintilla loader, fills it with
 * appended bytes and hands document and loader on. Factory reads the editor's direct function and
 * pointer once, and create then only calls that function. It asks for the expected size plus
 * kSpareBytes. The destructor releases the loader unless takeDocument has moved it out.
 */
#include "document_loader.h"

#include "editor_view.h"
#include "scintilla_loader.h"

#include <new>
#include <utility>

namespace tally::app {

namespace {

// The document grows once its room is full rather than when it fills the last byte: a little
// more keeps a text of the expected size from one copy.
constexpr std::size_t kSpareBytes = std::size_t{64} << 10;

} // namespace

DocumentLoader::Factory::Factory(const EditorView &editor)
    : m_function(reinterpret_cast<DirectFunction>(
          editor.SendScintilla(QsciScintillaBase::SCI_GETDIRECTFUNCTION))),
      m_scintilla(static_cast<std::intptr_t>(
          editor.SendScintilla(QsciScintillaBase::SCI_GETDIRECTPOINTER))) {}

std::unique_ptr<DocumentLoader> DocumentLoader::Factory::create(std::size_t expectedBytes) const {
    // Example: an expected 1 MiB asks for 1 MiB + 64 KiB; 0 asks for no room up front.
    const std::size_t room = expectedBytes == 0 ? 0 : expectedBytes + kSpareBytes;
    auto *loader = reinterpret_cast<ScintillaLoader *>(
        m_function(m_scintilla, QsciScintillaBase::SCI_CREATELOADER, room,
                   QsciScintillaBase::SC_DOCUMENTOPTION_STYLES_NONE));
    // A refused loader is reported as std::bad_alloc, the same as a failed append.
    if (!loader)
        throw std::bad_alloc();
    return std::unique_ptr<DocumentLoader>(new DocumentLoader(loader));
}

std::unique_ptr<DocumentLoader> DocumentLoader::create(const EditorView &editor,
                                                       std::size_t expectedBytes) {
    return Factory(editor).create(expectedBytes);
}

DocumentLoader::~DocumentLoader() {
    if (m_loader)
        m_loader->Release();
}

void DocumentLoader::append(std::string_view bytes) {
    // Empty input makes no call; any nonzero answer from AddData counts as failure.
    if (!bytes.empty() &&
        m_loader->AddData(bytes.data(), static_cast<std::ptrdiff_t>(bytes.size())) != 0)
        throw std::bad_alloc();
}

DocumentLoader::Handle DocumentLoader::takeDocument() {
    void *document = m_loader->ConvertToDocument();
    // The loader leaves with the handle, so this object's destructor no longer releases it.
    return {document, std::exchange(m_loader, nullptr)};
}

} // namespace tally::app
