// A writer process for the log test: log_writer FOLDER WRITER COUNT logs COUNT errors
// "writer W entry N" into FOLDER/error.log.
#include "modDatos.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 4)
        return 2;
    TDatos datos;
    datos.SetLogFolder(QString::fromLocal8Bit(argv[1]));
    const int count = std::atoi(argv[3]);
    try {
        for (int i = 0; i < count; ++i)
            datos.LogError(std::runtime_error("writer " + std::string(argv[2]) + " entry " + std::to_string(i)));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
