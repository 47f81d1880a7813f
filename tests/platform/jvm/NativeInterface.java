package org.quorvane;

public class NativeInterface {
    static native void nativeactionFinished(long callback, int result);
}
