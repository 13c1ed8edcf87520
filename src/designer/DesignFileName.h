#pragma once
// The class name is the design file's name: Custom Files/<class name>.sdf. A name typed by the
// player must stay inside that folder and be a name that the game's file system accepts too.
#include <string>

// Empty when the class name (Windows-1252) can name a design file; else the message that refuses
// it: separators and the other characters Windows refuses, control characters, a trailing dot
// (which also covers "." and ".."), reserved device names, or a file name over 255 bytes.
std::string ClassFileNameProblem(const std::string& className);
