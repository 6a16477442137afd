#pragma once
// The device's script libraries and where they are installed here. The folder of the installed
// libraries (the one libOlvane.so was loaded from) stands for the device's "\Windows\", and a
// library "\Windows\name.dll" is the file libname.so there.

#include "platform/text/text.h"

#include <filesystem>
#include <span>

// In the order they are registered.
std::span<const TextView> ScriptLibraryNames();

std::filesystem::path InstalledLibraryFolder();
// Empty for a path outside "\Windows\" or a name that is no ".dll".
std::filesystem::path InstalledLibraryPath(TextView devicePath);

// Each library that exists here registers itself; results are ignored, so one that cannot load
// or lacks its registration export is skipped. While neither the class store nor the folder of
// the libraries has changed since the last registration, the store holds it still and nothing
// is done.
void RegisterScriptLibraries();
