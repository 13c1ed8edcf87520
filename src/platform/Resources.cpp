/*
 * Searches one table front to back, so the first match wins; the installed span only points at its
 * entries, which the installer must keep alive.
 */
#include "platform/Resources.h"

#include "platform/Conversions.h"

namespace {
std::span<const TResource> installed;
}

void SetResourceTable(std::span<const TResource> table) { installed = table; }

const TResource* FindResource(std::string_view type, std::string_view name) {
  if (name.empty()) return nullptr;
  const std::span<const TResource> table = installed.empty() ? BuiltInResources() : installed;
  for (const TResource& r : table)
    if (SameText(r.Type, type) && SameText(r.Name, name)) return &r;
  return nullptr;
}
