#pragma once
// Reading of design files (<class name>.sdf): sections and keys found without regard to case,
// integers as whole decimal numbers only, anything else giving the caller's default. The battle
// ship's LoadFromDesignFile reads through it; the designer's reader can use the same rules.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/IniFile.h"

class TDesignFileReader {
 public:
  explicit TDesignFileReader(std::string_view path) : ini_(path) {}
  // The file's text as the caller read it.
  TDesignFileReader(std::string_view path, std::string_view text) : ini_(path, text) {}

  std::string ReadString(std::string_view section, std::string_view key, std::string_view def) const;
  // A whole decimal number that fits 32 bits (an optional sign, then digits only); a missing key,
  // hexadecimal, a fraction, blanks inside or a number out of range give the default.
  int32_t ReadInteger(std::string_view section, std::string_view key, int32_t def) const;
  // Read as an integer: 0 false, any other number true; no number gives the default.
  bool ReadBool(std::string_view section, std::string_view key, bool def) const;
  // The first character of the section's "Pos" value; "Z" when the key is missing or empty.
  char ReadPositionLetter(std::string_view section) const;

  // Turret sections looked at, and torpedo-mount sections (every mount the designer can store).
  static constexpr int LastTurretSection = 25;
  static constexpr int LastTorpedoMountSection = 15;

 private:
  TIniFile ini_;
};

// Whether the text is a whole decimal number within 32 bits; the value when it is.
bool TryDecimalToInt(std::string_view text, int32_t& value);

// The class name of a design file: its name without the folder and without the extension ".sdf"
// (in any case); a name that does not end in ".sdf" is kept whole.
std::string ClassNameFromDesignPath(std::string_view path);
