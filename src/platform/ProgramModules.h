#pragma once

#include <QString>

namespace lumrik {

// The program's own loadable modules: libraries opened on first need rather than linked, so that the
// libraries under them are not loaded at every start. They lie in the program's private library folder,
// found from the folder of the running program by the same relative path in the build tree and the installed
// package.
namespace ProgramModules {

// The private library folder; empty when the running program's folder is unknown.
QString folder();
// Whether the file is whole: an ELF object of this word size whose segments and section table all lie within
// it (the loader refuses other machines itself). A cut-short library is mapped without complaint, and its
// code then faults when it runs. why tells what is wrong.
bool isWhole(const QString& path, QString* why);

} // namespace ProgramModules
} // namespace lumrik
