#include "converterapp.h"

int main(int argc, char* argv[])
{
    flonix::CConverterApp theApp(argc, argv);
    theApp.InitInstance();
    return 0;
}
