<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>DSettingsLicenses</name>
    <message numerus="yes">
        <source>%n licenses</source>
        <translation>
            <numerusform>%n license</numerusform>
            <numerusform>%n licenses</numerusform>
        </translation>
    </message>
</context>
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
