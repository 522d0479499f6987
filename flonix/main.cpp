#include "converterapp.h"
#include "platform/qtversions.h"

int main(int argc, char* argv[])
{
    platform::ScaleLikeQt6();
    flonix::CConverterApp theApp(argc, argv);
    theApp.InitInstance();
    return 0;
}
