// Keeps the game library a real target until its first module lands.
namespace game {}
