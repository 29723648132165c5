/*
 * Keeps one window's settings, its image, font and default-attribute tables, and its control tree.
 * Each table has a process-wide twin held in a function-local static. Add calls write to the twin
 * when asked to, or whenever the manager uses shared resources. Every lookup tries the window's
 * table first and the twin second. Window attributes from a layout are matched by name to typed
 * settings, and names it does not recognise are kept as raw text. The root control, once attached,
 * is owned here and serves lookups by name and the client-area layout.
 */
#include "skinkit/core/CManagerUI.h"

#include "skinkit/controls/CControlUI.h"
#include "skinkit/theme/Theme.h"

#include <algorithm>
#include <cwctype>

namespace SkinKit {

namespace {
// These are function-local statics, built on first use and common to every manager in the process,
// so an entry added through one window is found by all of them.
std::map<std::wstring, ImageEntryPtr, std::less<>>& sharedImages() {
    static std::map<std::wstring, ImageEntryPtr, std::less<>> images;
    return images;
}
std::map<int, std::unique_ptr<FontInfo>>& sharedFonts() {
    static std::map<int, std::unique_ptr<FontInfo>> fonts;
    return fonts;
}
std::map<std::wstring, std::wstring, std::less<>>& sharedDefaults() {
    static std::map<std::wstring, std::wstring, std::less<>> defaults;
    return defaults;
}
// -1 stands for no default. Because addFont refuses negative ids, getFont(-1) finds nothing, and
// defaultFont then yields null.
int& sharedDefaultFontId() {
    static int id = -1;
    return id;
}
// Only ASCII A to Z are mapped, so tags such as "Button" and "BUTTON" share one key while any
// other letters keep their case.
std::wstring lowered(std::wstring_view text) {
    std::wstring out(text);
    for (wchar_t& c : out) {
        if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
    }
    return out;
}
}  // namespace

CManagerUI::CManagerUI() = default;
CManagerUI::~CManagerUI() = default;

void CManagerUI::setWindowAttribute(std::wstring_view name, std::wstring_view value) {
    auto is = [&](const wchar_t* known) { return equalsNoCase(name, known); };
    WindowSettings& s = m_settings;
    if (is(L"size")) {
        s.initialSize = parseSize(value);
    } else if (is(L"sizebox")) {
        s.sizeBox = parseRect(value);
    } else if (is(L"caption")) {
        s.caption = parseRect(value);
    } else if (is(L"roundcorner")) {
        s.roundCorner = parseSize(value);
    } else if (is(L"mininfo") || is(L"maxinfo")) {
        // Each value on its own: one below 1 leaves that side of the limit as it was.
        const Size size = parseSize(value);
        // Example: "0,300" given for mininfo leaves minInfo.cx as it was and sets minInfo.cy to
        // 300.
        Size& limit = is(L"mininfo") ? s.minInfo : s.maxInfo;
        if (size.cx >= 1) limit.cx = size.cx;
        if (size.cy >= 1) limit.cy = size.cy;
    } else if (is(L"showdirty")) {
        s.showDirty = parseBoolNoCase(value);
    } else if (is(L"noactivate")) {
        s.noActivate = parseBoolNoCase(value);
    } else if (is(L"opacity")) {
        // Out-of-range values are pinned, so "300" becomes 255 and "-5" becomes 0. opacitySet
        // records that the layout gave an opacity at all.
        s.opacity = std::clamp(parseInt(value), 0, 255);
        s.opacitySet = true;
    } else if (is(L"layeredopacity")) {
        s.layeredOpacity = std::clamp(parseInt(value), 0, 255);
    } else if (is(L"layeredimage")) {
        // Both image keys mark the window layered, but only the key that matches enlargedImages()
        // stores its text, so a layout can give both keys.
        s.layered = true;
        if (!enlargedImages()) s.layeredImage.set(value);
    } else if (is(L"layeredEnlargeimage")) {
        s.layered = true;
        if (enlargedImages()) s.layeredImage.setEnlarged(value);
    } else if (is(L"disabledfontcolor")) {
        s.disabledFontColor = parseColor(value);
    } else if (is(L"defaultfontcolor")) {
        s.defaultFontColor = parseColor(value);
    } else if (is(L"linkfontcolor")) {
        s.linkFontColor = parseColor(value);
    } else if (is(L"linkhoverfontcolor")) {
        s.linkHoverFontColor = parseColor(value);
    } else if (is(L"selectedcolor")) {
        s.selectedColor = parseColor(value);
    } else {
        // The name is stored as written and found by exact match in customWindowAttribute, unlike
        // the known names above. A repeated name keeps its last value.
        m_customWindowAttributes[std::wstring(name)] = std::wstring(value);
    }
}

const std::wstring* CManagerUI::customWindowAttribute(std::wstring_view name) const {
    auto it = m_customWindowAttributes.find(name);
    return it == m_customWindowAttributes.end() ? nullptr : &it->second;
}

const ImageEntry* CManagerUI::addImage(const std::wstring& name, const std::wstring& resourceType, uint32_t mask,
                                       bool useHsl, bool shared) {
    if (name.empty()) return nullptr;
    ImageEntryPtr entry = loadImage(name, resourceType, mask);
    if (!entry) return nullptr;
    entry->useHsl = useHsl;
    // The untouched width-times-height pixels are copied before the entry is stored, so HSL
    // adjustments can start from the original colours.
    if (useHsl) entry->hslCopy.assign(entry->pixels, entry->pixels + size_t(entry->width) * size_t(entry->height));
    // Example: after setUseSharedResources(true), even a call with shared false lands in the
    // process-wide table.
    auto& table = (shared || m_useShared) ? sharedImages() : m_images;
    ImageEntryPtr& slot = table[name];
    slot = std::move(entry);  // frees an entry of the same name first
    return slot.get();
}

const ImageEntry* CManagerUI::getImage(const std::wstring& name) const {
    auto it = m_images.find(name);
    if (it != m_images.end()) return it->second.get();
    auto shared = sharedImages().find(name);
    return shared == sharedImages().end() ? nullptr : shared->second.get();
}

const ImageEntry* CManagerUI::getOrAddImage(const std::wstring& name, const std::wstring& resourceType, uint32_t mask,
                                            bool useHsl) {
    // A hit in either table means no load. Only a miss loads, into the window's table, or into the
    // shared one while shared resources are on.
    if (const ImageEntry* found = getImage(name)) return found;
    return addImage(name, resourceType, mask, useHsl, false);
}

// This erases from the window's table only. A shared entry of the same name stays, and getImage
// returns it from then on.
void CManagerUI::removeImage(const std::wstring& name) { m_images.erase(name); }

void CManagerUI::clearSharedImages() { sharedImages().clear(); }

const FontInfo* CManagerUI::addFont(int id, const std::wstring& face, int size, bool bold, bool underline,
                                    bool italic, bool shared) {
    // Negative ids are refused, which keeps -1 free as the no-default marker.
    if (id < 0 || face.empty()) return nullptr;
    auto font = std::make_unique<FontInfo>();
    font->id = id;
    // The face keeps at most 31 characters, which fits the 32-character face buffer of a Windows
    // font description together with its terminator.
    font->face = face.substr(0, 31);
    font->size = size;
    font->bold = bold;
    font->underline = underline;
    font->italic = italic;
    font->create();
    auto& table = (shared || m_useShared) ? sharedFonts() : m_fonts;
    std::unique_ptr<FontInfo>& slot = table[id];
    // Overwriting the slot frees any earlier font with the same id.
    slot = std::move(font);
    return slot.get();
}

const FontInfo* CManagerUI::getFont(int id) const {
    auto it = m_fonts.find(id);
    if (it != m_fonts.end()) return it->second.get();
    auto shared = sharedFonts().find(id);
    return shared == sharedFonts().end() ? nullptr : shared->second.get();
}

void CManagerUI::setDefaultFont(int id) {
    // With shared resources on, the process-wide default changes too, so defaultFont on other
    // managers falls back to it when their own id is unknown.
    if (m_useShared) sharedDefaultFontId() = id;
    m_defaultFontId = id;
}

const FontInfo* CManagerUI::defaultFont() const {
    // The window's default id is tried first, then the shared one. The result is null when neither
    // names a known font.
    if (const FontInfo* font = getFont(m_defaultFontId)) return font;
    return getFont(sharedDefaultFontId());
}

const FontInfo* CManagerUI::fontOrDefault(int id) const {
    if (const FontInfo* font = getFont(id)) return font;
    return defaultFont();
}

void CManagerUI::addDefaultAttributeList(std::wstring_view tag, std::wstring_view list, bool shared) {
    auto& table = (shared || m_useShared) ? sharedDefaults() : m_defaults;
    // The tag is lowered to give a case-free key. A second list for the same tag replaces the
    // first.
    table[lowered(tag)] = std::wstring(list);
}

const std::wstring* CManagerUI::defaultAttributeList(std::wstring_view tag) const {
    std::wstring key = lowered(tag);
    auto it = m_defaults.find(key);
    if (it != m_defaults.end()) return &it->second;
    auto shared = sharedDefaults().find(key);
    return shared == sharedDefaults().end() ? nullptr : &shared->second;
}

void CManagerUI::attachRoot(CControlUI* root) {
    // reset deletes any earlier root, and its tree with it, before the new root is given this
    // manager.
    m_root.reset(root);
    if (root) root->setManager(this, nullptr);
}

CControlUI* CManagerUI::findControl(std::wstring_view name) const {
    return m_root ? m_root->findByName(name) : nullptr;
}

void CManagerUI::layout(int width, int height) {
    // The root is placed over the whole client area starting at the origin. With no root, nothing
    // happens.
    if (m_root) m_root->setPos(Rect{0, 0, width, height});
}

}  // namespace SkinKit
