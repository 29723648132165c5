#pragma once
// Making controls from layout tags: the framework's table, then the plug-in creators in the
// order they were added.
#include <functional>
#include <string_view>

namespace SkinKit {

class CControlUI;

// The control for a tag of the framework's table (without regard to case), or null.
CControlUI* createBuiltInControl(std::wstring_view tag);

using ControlCreator = std::function<CControlUI*(std::wstring_view tag)>;
void addPluginCreator(ControlCreator creator);
// The first control a plug-in creator makes for tag, or null.
CControlUI* createPluginControl(std::wstring_view tag);

}  // namespace SkinKit
