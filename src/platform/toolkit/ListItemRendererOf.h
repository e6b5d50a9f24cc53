#pragma once

#include "platform/toolkit/Control.h"
#include "platform/toolkit/ListItemRenderer.h"

#include <QPointer>

namespace platform {

// The list item renderer contract on top of a control class: data, index, owner, factory id
// and location are stored, and a new data, index or owner marks the data invalid, so that the
// next validation fills the renderer. An equal value changes nothing.
template <class Base> class ListItemRendererOf : public Base, public ListItemRenderer
{
public:
    using Base::Base;

    const QVariant& data() const override { return mData; }
    void setData(const QVariant& data) override
    {
        if (data == mData && data.isValid() == mData.isValid())
            return;
        mData = data;
        this->invalidate(Control::Invalidation::Data);
    }
    int index() const override { return mIndex; }
    void setIndex(int index) override
    {
        if (index == mIndex)
            return;
        mIndex = index;
        this->invalidate(Control::Invalidation::Data);
    }
    ListBase* owner() const override { return mOwner; }
    void setOwner(ListBase* owner) override
    {
        if (owner == mOwner)
            return;
        mOwner = owner;
        this->invalidate(Control::Invalidation::Data);
    }
    const QString& factoryID() const override { return mFactoryID; }
    void setFactoryID(const QString& id) override { mFactoryID = id; }
    void setLocation(int groupIndex, int itemIndex) override
    {
        mGroupIndex = groupIndex;
        mItemIndex = itemIndex;
    }
    int groupIndex() const { return mGroupIndex; }
    int itemIndex() const { return mItemIndex; }

private:
    QVariant mData;
    int mIndex = -1;
    ListBase* mOwner = nullptr;
    QString mFactoryID;
    int mGroupIndex = -1;
    int mItemIndex = -1;
};

} // namespace platform
