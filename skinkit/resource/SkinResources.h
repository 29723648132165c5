#pragma once
// The framework's start-up settings on Windows: the program's instance, its folder and the
// skin archive embedded as a resource. Called once on the UI thread before any window exists.
#include <functional>
#include <string>

#include <windows.h>

namespace SkinKit {

// Records the instance and the system's major version, and reads the colour theme.
void setInstance(HINSTANCE instance);
HINSTANCE instance();
int osMajorVersion();
// The folder of the program, ending with a backslash; empty before setInstance.
std::wstring instancePath();

// Loads the language table after the archive; the model provides it.
void setLanguageTableLoader(std::function<void(const std::wstring& fileName)> loader);

// Fills the skin archive from the "ZIPRES" resource of this id, then loads the language table
// of this file name. A missing or broken archive leaves the store empty or partial, silently.
void loadSkinArchive(int resourceId, const std::wstring& languageFileName);

// The bytes of a resource of the program (type and name as FindResourceW takes them).
bool readProgramResource(LPCWSTR type, LPCWSTR name, const void*& data, size_t& size);

}  // namespace SkinKit
