<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>OrderEntry</name>
    <message>
        <source>MINIMUM_FEE</source>
        <translation>Minimum amount: {}</translation>
    </message>
    <message>
        <source>MINIMUM_MUL_FEE</source>
        <translation>Minimum total: {}</translation>
    </message>
</context>
</TS>
