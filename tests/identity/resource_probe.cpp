// An empty Windows program: the resource script is linked into it so that a test can read the
// resources back from a real executable.
int main() {
    return 0;
}
