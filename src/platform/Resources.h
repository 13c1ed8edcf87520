#pragma once
// Data the program carries inside itself, found by kind and name the way the desktop platform
// finds a program's resources: names without regard to case, an empty name finds nothing.
#include <span>
#include <string_view>

struct TResource {
  std::string_view Type;  // "JPEG" for ship photographs
  std::string_view Name;  // in capitals, after the ship
  std::string_view Data;  // the complete file
};

// The resources built into the program (see ResourceTable.cpp).
std::span<const TResource> BuiltInResources();

// The table FindResource searches; by default the built-in one. An empty span restores it
// (tests install small tables of their own).
void SetResourceTable(std::span<const TResource> table);

// The resource of that type and name, or nullptr.
const TResource* FindResource(std::string_view type, std::string_view name);
