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

    void getLastErrorMessage(wchar_t* out, size_t capacity) const { m_doc.copyErrorMessage(out, capacity); }
    void getLastErrorLocation(wchar_t* out, size_t capacity) const { m_doc.copyErrorLocation(out, capacity); }
    const CMarkupDoc& markup() const { return m_doc; }

private:
    CControlUI* build(CManagerUI* manager, CControlUI* parent);
    CControlUI* buildChildren(const CMarkupNode& parentNode, CControlUI* parent, CManagerUI* manager);
    void readWindowResources(const CMarkupNode& root, CManagerUI* manager);

    CMarkupDoc m_doc;
    IDialogBuilderCallback* m_callback = nullptr;
    std::wstring m_resourceType;
    bool m_fromResource = false;
};

}  // namespace SkinKit
