#include <cstdio>

int main()
{
    std::printf("Mirrowen VaziVazor %s\n", VV_VERSION);
    return 0;
}
