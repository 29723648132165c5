#pragma once
// Builds a control tree from a layout: the window's settings, fonts, defaults and images go
// to the manager's tables; controls are made through the tag table, the plug-in creators and
// the caller's callback, in document order.
#include "skinkit/markup/CMarkupDoc.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace SkinKit {

class CControlUI;
class CContainerUI;
class CManagerUI;

class IDialogBuilderCallback {
public:
    virtual ~IDialogBuilderCallback() = default;
    // A control for a tag the framework does not know, or null.
    virtual CControlUI* createControl(std::wstring_view tag) = 0;
};

class CLayoutBuilder {
public:
    // markup: a text starting with "<" (the markup itself) or a skin file name.
    // The root returned belongs to the caller until a window attaches it; null on failure
    // (the error stays readable). manager and parent may be null.
    CControlUI* create(const std::wstring& markup, const std::wstring& resourceType = L"",
                       IDialogBuilderCallback* callback = nullptr, CManagerUI* manager = nullptr,
                       CControlUI* parent = nullptr);
    // markup: the program's own resource with this id and resource type, read as UTF-8.
    CControlUI* create(int resourceId, const std::wstring& resourceType, IDialogBuilderCallback* callback = nullptr,
                       CManagerUI* manager = nullptr, CControlUI* parent = nullptr);

    // The parser's error, or the limit a layout broke (see below), cut to capacity.
    void getLastErrorMessage(wchar_t* out, size_t capacity) const;
    void getLastErrorLocation(wchar_t* out, size_t capacity) const;
    const CMarkupDoc& markup() const { return m_doc; }

    // Limits that keep a bad skin from exhausting the stack or the time: a layout that breaks
    // one fails as a whole, with the limit as its error message and the offending tag or
    // include source as its location. Nesting counts elements through includes; the control
    // count covers everything one create builds, includes included.
    static constexpr int kMaxNesting = 128;
    static constexpr int kMaxIncludeDepth = 16;
    static constexpr int kMaxIncludeCount = 1000;
    static constexpr size_t kMaxControls = 5000;

private:
    CControlUI* build(CManagerUI* manager, CControlUI* parent);
    CControlUI* buildChildren(const CMarkupNode& parentNode, CControlUI* parent, CManagerUI* manager, int nesting);
    void buildInclude(const CMarkupNode& node, CControlUI* parent, CManagerUI* manager, int nesting,
                      CControlUI*& first);
    void readWindowResources(const CMarkupNode& root, CManagerUI* manager);
    void failLimit(const wchar_t* message, std::wstring_view location);

    CMarkupDoc m_doc;
    IDialogBuilderCallback* m_callback = nullptr;
    std::wstring m_resourceType;
    bool m_fromResource = false;

    // Where this builder's elements start (an included layout continues its includer's).
    int m_nesting = 0;
    int m_includeDepth = 0;
    size_t m_ownControls = 0;
    size_t* m_controls = &m_ownControls;  // shared with the builders of included layouts
    std::wstring m_limitError;
    std::wstring m_limitLocation;
};

}  // namespace SkinKit
