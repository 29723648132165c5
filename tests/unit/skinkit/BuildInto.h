#pragma once
// Builds a layout's markup into a manager the way a window does: the tree attached, the host
// set and everything laid out over the given size.
#include "skinkit/builder/CLayoutBuilder.h"
#include "skinkit/core/CManagerUI.h"

// The root, or null when the markup cannot be built.
inline SkinKit::CControlUI* buildInto(SkinKit::CManagerUI& manager, SkinKit::ManagerHost& host,
                                      const wchar_t* markup, int width, int height) {
    SkinKit::CLayoutBuilder builder;
    SkinKit::CControlUI* root = builder.create(markup, L"", nullptr, &manager);
    if (!root) return nullptr;
    manager.attachRoot(root);
    manager.setHost(&host);
    manager.layout(width, height);
    return root;
}
