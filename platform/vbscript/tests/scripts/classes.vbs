' Classes: fields, properties, methods, default members, Me, lifetime.

Dim log: log = ""

Class Stack
    Private items_()
    Private count_

    Private Sub Class_Initialize
        ReDim items_(3)
        count_ = 0
        log = log & "[init]"
    End Sub

    Private Sub Class_Terminate
        log = log & "[gone]"
    End Sub

    Public Sub Push(value)
        If count_ > UBound(items_) Then ReDim Preserve items_(count_ * 2)
        items_(count_) = value
        count_ = count_ + 1
    End Sub

    Public Function Pop()
        If count_ = 0 Then Err.Raise 5, "Stack", "empty stack"
        count_ = count_ - 1
        Pop = items_(count_)
    End Function

    Public Property Get Count
        Count = count_
    End Property

    Public Default Property Get Item(index)
        Item = items_(index)
    End Property

    Public Function Self()
        Set Self = Me
    End Function
End Class

Class Temperature
    Private celsius_
    Public Property Let Celsius(value)
        celsius_ = value
    End Property
    Public Property Get Celsius
        Celsius = celsius_
    End Property
    Public Property Get Fahrenheit
        Fahrenheit = celsius_ * 9 / 5 + 32
    End Property
    Public Property Let Fahrenheit(value)
        celsius_ = (value - 32) * 5 / 9
    End Property
End Class

Class ListNode
    Public Value
    Public NextNode
End Class

Dim s, i
Set s = New Stack
Check log = "[init]", "Class_Initialize runs at New"
For i = 1 To 10
    s.Push i * i
Next
Check s.Count = 10, "property"
Check s(2) = 9, "default member"
Check s.Pop() = 100, "method result"
Check s.Self() Is s, "Me"
Check TypeName(s) = "Stack", "TypeName names the class"
Check IsObject(s), "IsObject"

On Error Resume Next
Dim t: Set t = New Stack
t.Pop
Check Err.Number = 5 And Err.Description = "empty stack" And Err.Source = "Stack", "Err.Raise in a method"
Err.Clear
t.Missing
Check Err.Number = 438, "unknown member"
Err.Clear
t.items_ = 1
Check Err.Number = 438, "private member from outside"
On Error GoTo 0

Set t = Nothing
Check log = "[init][init][gone]", "Class_Terminate runs on the last release"

Dim temp: Set temp = New Temperature
temp.Celsius = 100
Check temp.Fahrenheit = 212, "Property Get computes"
temp.Fahrenheit = 32
Check temp.Celsius = 0, "Property Let"

Dim head, node, n
Set head = Nothing
For n = 1 To 3
    Set node = New ListNode
    node.Value = n
    Set node.NextNode = head
    Set head = node
Next
Dim walk: walk = ""
Set node = head
Do Until node Is Nothing
    walk = walk & node.Value
    Set node = node.NextNode
Loop
Check walk = "321", "linked objects"


' One call site over objects of several classes: each finds its own member of the name, at
' whatever place its class has it, or none.
Class ShapeA
    Public Name
    Function Area()
        Area = 1
    End Function
End Class
Class ShapeB
    Private hidden
    Public Extra, Name
    Function Area()
        Area = 2
    End Function
    Private Function Secret()
        Secret = 0
    End Function
End Class
Class ShapeC
    Public Name
End Class
Dim shapes(3), shape, areas, failures
Set shapes(0) = New ShapeA
Set shapes(1) = New ShapeB
Set shapes(2) = New ShapeA
Set shapes(3) = New ShapeC
areas = ""
failures = ""
On Error Resume Next
For Each shape In shapes
    shape.Name = TypeName(shape)
    areas = areas & shape.Area() & shape.Name & ";"
    failures = failures & Err.Number & ";"
    Err.Clear
Next
On Error GoTo 0
Check areas = "1ShapeA;2ShapeB;1ShapeA;", "a method of each class from one call site"
Check failures = "0;0;0;438;", "a class without the member fails at that call site"
Function CallSecret(o)
    On Error Resume Next
    CallSecret = o.Secret()
    CallSecret = Err.Number
End Function
Check CallSecret(shapes(1)) = 438, "a private method is not reached from outside"
