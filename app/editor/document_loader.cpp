#include "document_loader.h"

#include "editor_view.h"
#include "scintilla_loader.h"

#include <new>
#include <utility>

std::unique_ptr<DocumentLoader> DocumentLoader::create(const EditorView &editor) {
    auto *loader = reinterpret_cast<ScintillaLoader *>(
        editor.SendScintilla(QsciScintillaBase::SCI_CREATELOADER, 0UL,
                             static_cast<long>(QsciScintillaBase::SC_DOCUMENTOPTION_STYLES_NONE)));
    if (!loader)
        throw std::bad_alloc();
    return std::unique_ptr<DocumentLoader>(new DocumentLoader(loader));
}

DocumentLoader::~DocumentLoader() {
    if (m_loader)
        m_loader->Release();
}

void DocumentLoader::append(std::string_view bytes) {
    if (!bytes.empty() &&
        m_loader->AddData(bytes.data(), static_cast<std::ptrdiff_t>(bytes.size())) != 0)
        throw std::bad_alloc();
}

DocumentLoader::Handle DocumentLoader::takeDocument() {
    void *document = m_loader->ConvertToDocument();
    return {document, std::exchange(m_loader, nullptr)};
}
