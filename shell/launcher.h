// The launcher seam: handing a document to its associated application and starting a program.
// The window reaches the desktop only through this interface; tests replace it with a recorder.
#pragma once

#include <QString>
#include <QStringList>

namespace velmora {

class Launcher {
  public:
    virtual ~Launcher() = default;

    // Hands the document at path to the application associated with its type. The result has
    // the meaning of the Windows shell's: above 32 the document was handed over, otherwise an
    // error code (2 file not found, 3 path not found, 31 no association or a failed action).
    // Throws std::runtime_error when there is no launcher to call at all.
    virtual int Shell_open(const QString& path) = 0;

    // Starts program with args as its argument vector, without waiting for it; false when the
    // program could not be started.
    virtual bool Start_detached(const QString& program, const QStringList& args) = 0;
};

}  // namespace velmora
