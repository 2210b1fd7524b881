// Keeps the framework library a real target until its first module lands.
namespace brume {}
