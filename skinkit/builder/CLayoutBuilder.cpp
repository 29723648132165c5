#include "skinkit/builder/CLayoutBuilder.h"

#include "skinkit/attr/AttributeValues.h"
#include "skinkit/builder/ControlFactory.h"
#include "skinkit/controls/CContainerUI.h"
#include "skinkit/controls/CTreeNodeUI.h"
#include "skinkit/core/CManagerUI.h"
#include "skinkit/platform/ProgramResources.h"
#include "skinkit/resource/SkinFiles.h"

#include <string>

namespace SkinKit {

namespace {
bool is(std::wstring_view tag, const wchar_t* name) { return equalsNoCase(tag, name); }
}  // namespace

CControlUI* CLayoutBuilder::create(const std::wstring& markup, const std::wstring& resourceType,
                                   IDialogBuilderCallback* callback, CManagerUI* manager, CControlUI* parent) {
    m_callback = callback;
    m_resourceType = resourceType;
    m_fromResource = false;
    bool loaded = false;
    if (!markup.empty() && markup[0] == L'<') {
        loaded = m_doc.load(markup);
    } else {
        std::vector<uint8_t> bytes = readSkinFile(markup);
        loaded = m_doc.loadFromBytes(bytes.data(), bytes.size(), CMarkupDoc::Encoding::Utf8);
    }
    if (!loaded) return nullptr;
    return build(manager, parent);
}

CControlUI* CLayoutBuilder::create(int resourceId, const std::wstring& resourceType, IDialogBuilderCallback* callback,
                                   CManagerUI* manager, CControlUI* parent) {
    m_callback = callback;
    m_resourceType = resourceType;
    m_fromResource = true;
    std::vector<uint8_t> bytes = programResourceBytes(resourceType, std::to_wstring(resourceId));
    if (!m_doc.loadFromBytes(bytes.data(), bytes.size(), CMarkupDoc::Encoding::Utf8)) return nullptr;
    return build(manager, parent);
}

void CLayoutBuilder::readWindowResources(const CMarkupNode& root, CManagerUI* manager) {
    for (CMarkupNode node = root.firstChild(); node.isValid(); node = node.nextSibling()) {
        std::wstring_view tag = node.name();
        if (is(tag, L"Image")) {
            std::wstring name(node.attributeValue(L"name"));
            if (name.empty()) continue;
            std::wstring type(node.attributeValue(L"restype"));
            std::wstring_view maskText = node.attributeValue(L"mask");
            uint32_t mask = parseColor(maskText);
            bool shared = parseBoolNoCase(node.attributeValue(L"shared"));
            manager->addImage(name, type, mask, false, shared);
        } else if (is(tag, L"Font")) {
            if (!node.hasAttribute(L"id")) continue;
            int id = parseInt(node.attributeValue(L"id"));
            std::wstring face(node.attributeValue(L"name"));
            if (id < 0 || face.empty()) continue;
            int size = node.hasAttribute(L"size") ? parseInt(node.attributeValue(L"size")) : 12;
            bool shared = parseBoolNoCase(node.attributeValue(L"shared"));
            manager->addFont(id, face, size, parseBoolNoCase(node.attributeValue(L"bold")),
                             parseBoolNoCase(node.attributeValue(L"underline")),
                             parseBoolNoCase(node.attributeValue(L"italic")), shared);
            if (parseBoolNoCase(node.attributeValue(L"default"))) manager->setDefaultFont(id);
        } else if (is(tag, L"Default")) {
            std::wstring_view name = node.attributeValue(L"name");
            if (name.empty()) continue;
            manager->addDefaultAttributeList(name, node.attributeValue(L"value"),
                                             parseBoolNoCase(node.attributeValue(L"shared")));
        }
    }
}

CControlUI* CLayoutBuilder::build(CManagerUI* manager, CControlUI* parent) {
    CMarkupNode root = m_doc.root();
    if (!root.isValid()) return nullptr;
    if (manager != nullptr) {
        readWindowResources(root, manager);
        if (is(root.name(), L"Window")) {
            for (int i = 0; i < root.attributeCount(); ++i) {
                manager->setWindowAttribute(root.attributeName(i), root.attributeValue(i));
            }
        }
    }
    return buildChildren(root, parent, manager);
}

CControlUI* CLayoutBuilder::buildChildren(const CMarkupNode& parentNode, CControlUI* parent, CManagerUI* manager) {
    CControlUI* first = nullptr;
    for (CMarkupNode node = parentNode.firstChild(); node.isValid(); node = node.nextSibling()) {
        std::wstring_view tag = node.name();
        if (is(tag, L"Image") || is(tag, L"Font") || is(tag, L"Default") || is(tag, L"MultiLanguage")) continue;

        if (is(tag, L"Include")) {
            int count = node.hasAttribute(L"count") ? parseInt(node.attributeValue(L"count")) : 1;
            std::wstring source(node.attributeValue(L"source"));
            if (source.empty()) continue;
            for (int i = 0; i < count; ++i) {
                CLayoutBuilder included;
                CControlUI* made = nullptr;
                if (m_fromResource) {
                    made = included.create(parseInt(source), m_resourceType, m_callback, manager, parent);
                } else {
                    made = included.create(source, L"", m_callback, manager, parent);
                }
                if (parent != nullptr) {
                    if (first == nullptr) first = made;
                } else if (first == nullptr) {
                    first = made;
                } else {
                    delete made;  // a second root has nowhere to go
                }
            }
            continue;
        }

        // 3. Make the control: the table, then the plug-ins, then the caller.
        CControlUI* control = createBuiltInControl(tag);
        if (control == nullptr) control = createPluginControl(tag);
        if (control == nullptr && m_callback != nullptr) control = m_callback->createControl(tag);
        if (control == nullptr) continue;  // unknown: skipped with everything inside it

        // 4. Children first, with the new control as their parent.
        if (node.hasChildren()) buildChildren(node, control, manager);

        // 5. Attach to the parent: as its cover, as a child node, or as a child. Without a
        // parent only the first control is kept: it is the root.
        if (parent == nullptr && first != nullptr) {
            delete control;
            continue;
        }
        if (parent != nullptr) {
            if (parseBool(node.attributeValue(L"cover"))) {
                parent->setCover(control);
            } else {
                auto* tree = dynamic_cast<CTreeNodeUI*>(parent);
                auto* container = tree ? tree : dynamic_cast<CContainerUI*>(parent);
                if (container == nullptr || !container->add(control)) {
                    delete control;
                    continue;
                }
            }
        }

        // 6. Defaults for the tag, then 7. the element's own attributes in document order.
        if (manager != nullptr) {
            control->setManager(manager, control->parent());
            if (const std::wstring* defaults = manager->defaultAttributeList(tag)) {
                control->applyAttributeList(*defaults);
            }
        }
        for (int i = 0; i < node.attributeCount(); ++i) {
            control->setAttribute(node.attributeName(i), node.attributeValue(i));
        }
        // 8. The window attaches the finished tree and initialises its controls later.
        if (manager != nullptr) control->setManager(nullptr, control->parent());

        if (first == nullptr) first = control;
    }
    return first;
}

}  // namespace SkinKit
