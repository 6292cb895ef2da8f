#include "InicializaAplicacion.h"

int main(int argc, char** argv)
{
    return RunRequsers(argc, argv);
}
