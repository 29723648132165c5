#pragma once
// One per window: the window's settings from its layout, its font, image and default
// attribute tables (with process-wide shared twins), and the root of its control tree.
// The window layer (message handling, focus, timers) builds on this class.
#include "skinkit/attr/AttributeValues.h"
#include "skinkit/core/FontInfo.h"
#include "skinkit/image/ImageDrawSpec.h"
#include "skinkit/image/ImageEntry.h"
#include "skinkit/notify/NotifyCenter.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace SkinKit {

class CControlUI;

struct WindowSettings {
    Size initialSize;
    Rect sizeBox;
    Rect caption;
    Size roundCorner;
    Size minInfo;
    Size maxInfo;
    bool showDirty = false;
    bool noActivate = false;
    int opacity = 255;
    bool opacitySet = false;
    int layeredOpacity = 255;
    bool layered = false;
    ImageDrawSpec layeredImage;
    uint32_t disabledFontColor = 0xFFA7A6AA;
    uint32_t defaultFontColor = 0xFF000000;
    uint32_t linkFontColor = 0xFF0000FF;
    uint32_t linkHoverFontColor = 0xFFD3215F;
    uint32_t selectedColor = 0xFFBAE4FF;
};

class CManagerUI {
public:
    CManagerUI();
    virtual ~CManagerUI();
    CManagerUI(const CManagerUI&) = delete;
    CManagerUI& operator=(const CManagerUI&) = delete;

    // ---- window attributes (names without regard to case)
    void setWindowAttribute(std::wstring_view name, std::wstring_view value);
    WindowSettings& settings() { return m_settings; }
    const WindowSettings& settings() const { return m_settings; }
    const std::wstring* customWindowAttribute(std::wstring_view name) const;

    // When set, images, fonts and defaults go to the process-wide tables.
    void setUseSharedResources(bool shared) { m_useShared = shared; }
    bool useSharedResources() const { return m_useShared; }

    // ---- images: the window's table, then the shared one
    const ImageEntry* addImage(const std::wstring& name, const std::wstring& resourceType, uint32_t mask,
                               bool useHsl, bool shared = false);
    const ImageEntry* getImage(const std::wstring& name) const;
    const ImageEntry* getOrAddImage(const std::wstring& name, const std::wstring& resourceType, uint32_t mask,
                                    bool useHsl = false);
    void removeImage(const std::wstring& name);
    static void clearSharedImages();

    // ---- fonts by id (the window's table, then the shared one)
    const FontInfo* addFont(int id, const std::wstring& face, int size, bool bold, bool underline, bool italic,
                            bool shared);
    const FontInfo* getFont(int id) const;
    void setDefaultFont(int id);
    const FontInfo* defaultFont() const;
    // A font id of the layout, or the default font when it is unknown.
    const FontInfo* fontOrDefault(int id) const;

    // ---- default attribute lists by control tag (tags without regard to case)
    void addDefaultAttributeList(std::wstring_view tag, std::wstring_view list, bool shared);
    const std::wstring* defaultAttributeList(std::wstring_view tag) const;

    // ---- the control tree; the manager owns the root once attached
    void attachRoot(CControlUI* root);
    CControlUI* root() const { return m_root.get(); }
    CControlUI* findControl(std::wstring_view name) const;
    // Lays the tree out over the client area (0, 0, width, height).
    void layout(int width, int height);

    // ---- notifications: to every notifier in registration order, now or through the queue
    void sendNotify(CControlUI* sender, std::wstring_view type, intptr_t wParam = 0, intptr_t lParam = 0,
                    bool async = false) {
        m_notify.send(sender, type, wParam, lParam, async);
    }
    bool addNotifier(INotifyUI* notifier) { return m_notify.addNotifier(notifier); }
    bool removeNotifier(INotifyUI* notifier) { return m_notify.removeNotifier(notifier); }
    NotifyCenter& notifications() { return m_notify; }

private:
    WindowSettings m_settings;
    std::map<std::wstring, std::wstring, std::less<>> m_customWindowAttributes;
    bool m_useShared = false;
    std::map<std::wstring, ImageEntryPtr, std::less<>> m_images;
    std::map<int, std::unique_ptr<FontInfo>> m_fonts;
    int m_defaultFontId = -1;
    std::map<std::wstring, std::wstring, std::less<>> m_defaults;
    NotifyCenter m_notify;  // before the tree: dying controls still reach it
    std::unique_ptr<CControlUI> m_root;
};

}  // namespace SkinKit
