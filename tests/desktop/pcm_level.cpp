// Prints the peak level of raw 16-bit little-endian samples, as SDL's disk audio driver writes them.
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: pcm_level FILE\n");
    return 2;
  }
  std::FILE* file = std::fopen(argv[1], "rb");
  if (!file) {
    std::fprintf(stderr, "pcm_level: cannot read %s\n", argv[1]);
    return 1;
  }
  unsigned char bytes[2];
  long peak = 0;
  long samples = 0;
  while (std::fread(bytes, 1, 2, file) == 2) {
    const long v = static_cast<short>(bytes[0] | (bytes[1] << 8));
    peak = std::labs(v) > peak ? std::labs(v) : peak;
    ++samples;
  }
  std::fclose(file);
  std::printf("%ld %ld\n", samples, peak);
  return 0;
}
