/**
 * A small Java host. It loads the game's library, launches the game and has it share. It
 * prints what it sees. An exception that the library left pending would end it with an error.
 */
public class Host {
    static native boolean launch(String assetFolder);
    static native void share();

    public static void main(String[] arguments) {
        System.load(arguments[0]); // the game
        System.load(arguments[1]); // HostGlue.cpp
        System.out.println("launched: " + launch(arguments[2]));
        share();
        System.out.println("host goes on");
    }
}
