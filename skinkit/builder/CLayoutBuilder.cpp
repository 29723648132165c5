/*
 * Builds a control tree from layout markup given as text, a skin file or a program resource, and
 * records the first error that stops it. create loads the markup into m_doc and calls build, which
 * gives the Image, Font and Default elements and the Window root's attributes to the manager, then
 * hands the root's children to buildChildren. buildChildren makes each element's control, builds
 * its children into it, attaches it to the parent and applies its attributes, recursing one
 * nesting level per element. Include elements run a fresh builder per copy that shares the nesting
 * level and the control counter, so every limit covers included layouts too. The first limit
 * broken is kept by failLimit and turns the whole result into null.
 */
#include "skinkit/builder/CLayoutBuilder.h"

#include "skinkit/attr/AttributeValues.h"
#include "skinkit/builder/ControlFactory.h"
#include "skinkit/controls/CContainerUI.h"
#include "skinkit/controls/CTreeNodeUI.h"
#include "skinkit/core/CManagerUI.h"
#include "skinkit/platform/ProgramResources.h"
#include "skinkit/resource/SkinFiles.h"

#include <algorithm>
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
    // Text whose first character is '<' is the markup itself; anything else, including an empty
    // string, is read as a skin file name as UTF-8 bytes.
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
    // The id becomes the resource name as decimal text, so id 101 looks up the resource named
    // "101" of resourceType.
    std::vector<uint8_t> bytes = programResourceBytes(resourceType, std::to_wstring(resourceId));
    if (!m_doc.loadFromBytes(bytes.data(), bytes.size(), CMarkupDoc::Encoding::Utf8)) return nullptr;
    return build(manager, parent);
}

// Only the root's direct children are scanned here, so resource elements nested deeper are neither
// registered nor built, since buildChildren skips these tags at every level.
void CLayoutBuilder::readWindowResources(const CMarkupNode& root, CManagerUI* manager) {
    for (CMarkupNode node = root.firstChild(); node.isValid(); node = node.nextSibling()) {
        std::wstring_view tag = node.name();
        if (is(tag, L"Image")) {
            std::wstring name(node.attributeValue(L"name"));
            // An image without a name is ignored, because the manager's table is keyed by it.
            if (name.empty()) continue;
            std::wstring type(node.attributeValue(L"restype"));
            std::wstring_view maskText = node.attributeValue(L"mask");
            uint32_t mask = parseColor(maskText);
            bool shared = parseBoolNoCase(node.attributeValue(L"shared"));
            manager->addImage(name, type, mask, false, shared);
        } else if (is(tag, L"Font")) {
            // A font needs an id and a face name, and a negative id is dropped; a missing size
            // falls back to 12.
            if (!node.hasAttribute(L"id")) continue;
            int id = parseInt(node.attributeValue(L"id"));
            std::wstring face(node.attributeValue(L"name"));
            if (id < 0 || face.empty()) continue;
            int size = node.hasAttribute(L"size") ? parseInt(node.attributeValue(L"size")) : 12;
            bool shared = parseBoolNoCase(node.attributeValue(L"shared"));
            manager->addFont(id, face, size, parseBoolNoCase(node.attributeValue(L"bold")),
                             parseBoolNoCase(node.attributeValue(L"underline")),
                             parseBoolNoCase(node.attributeValue(L"italic")), shared);
            // Each font marked default replaces the manager's default font, so the last one in
            // document order is the default.
            if (parseBoolNoCase(node.attributeValue(L"default"))) manager->setDefaultFont(id);
        } else if (is(tag, L"Default")) {
            std::wstring_view name = node.attributeValue(L"name");
            if (name.empty()) continue;
            // The value is an attribute list that buildChildren later applies to every control
            // whose tag matches name, before the control's own attributes.
            manager->addDefaultAttributeList(name, node.attributeValue(L"value"),
                                             parseBoolNoCase(node.attributeValue(L"shared")));
        }
    }
}

namespace {
// Copies at most limit characters and never more than capacity - 1, always ending with a NUL; for
// example a 120-character text with limit 99 and capacity 50 copies 49 characters. A null buffer
// or zero capacity writes nothing.
void copyText(const std::wstring& text, size_t limit, wchar_t* out, size_t capacity) {
    if (out == nullptr || capacity == 0) return;
    const size_t n = std::min({text.size(), limit, capacity - 1});
    std::copy(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(n), out);
    out[n] = L'\0';
}
}  // namespace

void CLayoutBuilder::getLastErrorMessage(wchar_t* out, size_t capacity) const {
    // A limit error takes precedence over the parser's, since after a limit breaks the markup
    // itself parsed and the parser has nothing to report.
    if (m_limitError.empty()) m_doc.copyErrorMessage(out, capacity);
    else copyText(m_limitError, 99, out, capacity);
}

void CLayoutBuilder::getLastErrorLocation(wchar_t* out, size_t capacity) const {
    if (m_limitError.empty()) m_doc.copyErrorLocation(out, capacity);
    else copyText(m_limitLocation, 49, out, capacity);
}

// Later limits are ignored, so the message and location always describe the first limit a layout
// broke, including one passed up from an included layout.
void CLayoutBuilder::failLimit(const wchar_t* message, std::wstring_view location) {
    if (!m_limitError.empty()) return;  // the first one stands
    m_limitError = message;
    m_limitLocation.assign(location);
}

CControlUI* CLayoutBuilder::build(CManagerUI* manager, CControlUI* parent) {
    CMarkupNode root = m_doc.root();
    // An empty or unparsable document yields null without touching the manager.
    if (!root.isValid()) return nullptr;
    if (manager != nullptr) {
        readWindowResources(root, manager);
        // Only a root named Window sends its attributes to the manager, one setWindowAttribute
        // call per attribute in document order.
        if (is(root.name(), L"Window")) {
            for (int i = 0; i < root.attributeCount(); ++i) {
                manager->setWindowAttribute(root.attributeName(i), root.attributeValue(i));
            }
        }
    }
    // The root element itself makes no control; the result is the first control made from its
    // children, starting at this builder's nesting level, which an included layout inherits from
    // its includer.
    CControlUI* first = buildChildren(root, parent, manager, m_nesting);
    if (m_limitError.empty()) return first;
    // A broken limit fails the whole layout; without a parent nothing else holds the tree.
    if (parent == nullptr) delete first;
    return nullptr;
}

void CLayoutBuilder::buildInclude(const CMarkupNode& node, CControlUI* parent, CManagerUI* manager, int nesting,
                                  CControlUI*& first) {
    // A missing count means one copy; zero or a negative count builds nothing and breaks no limit.
    const int count = node.hasAttribute(L"count") ? parseInt(node.attributeValue(L"count")) : 1;
    std::wstring source(node.attributeValue(L"source"));
    // An Include without a source is skipped silently.
    if (source.empty()) return;
    // The depth check comes before the count check, so a too-deep include reports the source as
    // its location, while a too-large count reports the count text.
    if (m_includeDepth >= kMaxIncludeDepth) return failLimit(L"Include nested too deeply", source);
    if (count > kMaxIncludeCount) return failLimit(L"Include count too large", node.attributeValue(L"count"));
    for (int i = 0; i < count; ++i) {
        // Each copy gets its own builder and document but shares the control counter by pointer,
        // so 1000 copies of a 10-control layout still break the 5000-control limit.
        CLayoutBuilder included;
        included.m_nesting = nesting;
        included.m_includeDepth = m_includeDepth + 1;
        included.m_controls = m_controls;
        CControlUI* made = nullptr;
        if (m_fromResource) {
            // Inside a resource-built layout the source must be a numeric resource id of the same
            // resource type.
            made = included.create(parseInt(source), m_resourceType, m_callback, manager, parent);
        } else {
            made = included.create(source, L"", m_callback, manager, parent);
        }
        // A limit broken inside the included layout is copied up and stops the remaining copies;
        // the copy's own result was already dealt with by the included builder's build.
        if (!included.m_limitError.empty()) {
            failLimit(included.m_limitError.c_str(), included.m_limitLocation);
            return;
        }
        // With a parent, the included controls were attached by the included builder, so only the
        // first one is remembered as this level's result.
        if (parent != nullptr) {
            if (first == nullptr) first = made;
        } else if (first == nullptr) {
            first = made;
        } else {
            delete made;  // a second root has nowhere to go
        }
    }
}

CControlUI* CLayoutBuilder::buildChildren(const CMarkupNode& parentNode, CControlUI* parent, CManagerUI* manager,
                                          int nesting) {
    CControlUI* first = nullptr;
    // The loop stops as soon as any limit breaks, whether here, in a child level or in an include.
    for (CMarkupNode node = parentNode.firstChild(); node.isValid() && m_limitError.empty(); node = node.nextSibling()) {
        std::wstring_view tag = node.name();
        // These resource tags were handled by readWindowResources for the root or are not
        // controls, so they are skipped at every level.
        if (is(tag, L"Image") || is(tag, L"Font") || is(tag, L"Default") || is(tag, L"MultiLanguage")) continue;

        // Include is handled before the nesting check, so an Include element adds no nesting level
        // of its own; its elements start at the current level.
        if (is(tag, L"Include")) {
            buildInclude(node, parent, manager, nesting, first);
            continue;
        }

        // Building, placing, painting and destroying a tree each go one call deeper per level.
        if (nesting >= kMaxNesting) {
            // With kMaxNesting 128, elements at nesting 0 through 127 are built and the first
            // element found at 128 fails the layout.
            failLimit(L"Elements nested too deeply", tag);
            break;
        }

        // 3. Make the control: the table, then the plug-ins, then the caller.
        CControlUI* control = createBuiltInControl(tag);
        if (control == nullptr) control = createPluginControl(tag);
        if (control == nullptr && m_callback != nullptr) control = m_callback->createControl(tag);
        if (control == nullptr) continue;  // unknown: skipped with everything inside it
        // The counter rises before the children are built, so a parent counts ahead of its
        // children; the 5001st control of one create fails the layout.
        if (++*m_controls > kMaxControls) {
            delete control;
            failLimit(L"Too many controls", tag);
            break;
        }

        // 4. Children first, with the new control as their parent.
        if (node.hasChildren()) buildChildren(node, control, manager, nesting + 1);
        if (!m_limitError.empty()) {
            // A limit broken among the children frees this control before it is attached, so
            // nothing half-built reaches the parent.
            delete control;
            break;
        }

        // 5. Attach to the parent: as its cover, as a child node, or as a child. Without a
        // parent only the first control is kept: it is the root.
        if (parent == nullptr && first != nullptr) {
            // Extra top-level controls without a parent are built and counted, then freed, since
            // only one root can be returned.
            delete control;
            continue;
        }
        if (parent != nullptr) {
            // A cover is set on the parent instead of being added as a child.
            if (parseBool(node.attributeValue(L"cover"))) {
                parent->setCover(control);
            } else {
                // A tree node parent is taken as the container when the cast succeeds; otherwise
                // the plain container cast decides, and a parent that is neither, or an add that
                // refuses, frees the control.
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
            // The manager is attached only while attributes apply, so defaults and values that
            // need the manager's tables can use them.
            control->setManager(manager, control->parent());
            // Defaults for the tag come first and the element's own attributes after them, so for
            // the same name the element's value is the last one applied.
            if (const std::wstring* defaults = manager->defaultAttributeList(tag)) {
                control->applyAttributeList(*defaults);
            }
        }
        for (int i = 0; i < node.attributeCount(); ++i) {
            control->setAttribute(node.attributeName(i), node.attributeValue(i));
        }
        // 8. The window attaches the finished tree and initialises its controls later.
        if (manager != nullptr) control->setManager(nullptr, control->parent());

        // Only controls that survived every step can become the result; at a nested level the
        // result is ignored by the caller.
        if (first == nullptr) first = control;
    }
    return first;
}

}  // namespace SkinKit
