' An operator whose right operand is a script global fails at the operator, as one on a local.
Dim n, t
n = 2
t = "a"
WScript.Echo 3 * n
WScript.Echo 3 *    t
